/*
 * Builds the main window's top strip: the menu bar on the left and the skin caption and chooser on
 * the right, set as the window's menu widget. It fills the public pointers of MainMenus. Most
 * captions start empty and are given text elsewhere. The layout items share an exclusive-optional
 * group, while the language items are only checkable.
 */
#include "app/MainMenus.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "texts/NamedControl.h"

namespace motrane {

void MainMenus::buildMenus(QMainWindow* window)
{
    // The menu bar and the skin chooser share the top strip.
    auto* strip = named(new QWidget(window), "bsSkinPanel1");
    auto* row = new QHBoxLayout(strip);
    // A 6-pixel right margin keeps the chooser off the window edge.
    row->setContentsMargins(0, 0, 6, 0);
    auto* bar = named(new QMenuBar(strip), "MainMenu1");
    row->addWidget(bar);
    // The stretch pushes the caption and chooser to the right end of the strip.
    row->addStretch(1);
    Lbl_theme = named(new QLabel(strip), "Lbl_theme");
    Combo_skin = named(new QComboBox(strip), "Combo_skin");
    Combo_skin->setFixedWidth(148);
    row->addWidget(Lbl_theme);
    row->addWidget(Combo_skin);
    window->setMenuWidget(strip);

    Options2 = named(bar->addMenu(QString()), "Options2");
    Langue1 = named(Options2->addMenu(QString()), "Langue1");
    Francais1 = named(Langue1->addAction(QStringLiteral("Francais - ODS6")), "Francais1");
    English1 = named(Langue1->addAction(QStringLiteral("English - SOWPODS")), "English1");
    English2 = named(Langue1->addAction(QStringLiteral("English - TWL06")), "English2");
    // No action group ties the language items, so keeping only one of them ticked depends on their
    // handlers.
    for (QAction* a : {Francais1, English1, English2})
        a->setCheckable(true);
    Francais1->setChecked(true);
    Langue1->addSeparator();
    Importerunelistedemots1 = named(Langue1->addAction(QString()), "Importerunelistedemots1");
    Revenirlalistefournie1 = named(Langue1->addAction(QString()), "Revenirlalistefournie1");

    ApparencedeMotrane1 = named(Options2->addMenu(QString()), "ApparencedeMotrane1");
    // The group is parented to the window, which owns it.
    auto* layouts = new QActionGroup(window);
    // Choosing the ticked layout unticks it, and its command ticks it back and does nothing.
    layouts->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    Standard1 = named(ApparencedeMotrane1->addAction(QString()), "Standard1");
    Onglets1 = named(ApparencedeMotrane1->addAction(QString()), "Onglets1");
    Verticale1 = named(ApparencedeMotrane1->addAction(QString()), "Verticale1");
    for (QAction* a : {Standard1, Onglets1, Verticale1}) {
        a->setCheckable(true);
        layouts->addAction(a);
    }
    // Standard is the layout ticked at start, so arrangement() never begins at None.
    Standard1->setChecked(true);
    Fentretoujoursaudessus1 = named(Options2->addAction(QString()), "Fentretoujoursaudessus1");
    Fentretoujoursaudessus1->setCheckable(true);

    Plateau1 = named(bar->addMenu(QString()), "Plateau1");
    ScrabbleSoluce1 = named(Plateau1->addAction(QStringLiteral("Motrane Soluce")), "ScrabbleSoluce1");

    Aide1 = named(bar->addMenu(QString()), "Aide1");
    UtilisationdeMotrane1 = named(Aide1->addAction(QString()), "UtilisationdeMotrane1");
    UtilisationdeMotrane1->setShortcut(QKeySequence(Qt::Key_F1));
    // With an application-wide context, F1 works from any window of the application.
    UtilisationdeMotrane1->setShortcutContext(Qt::ApplicationShortcut);
    AproposdeMotrane2 = named(Aide1->addAction(QString()), "AproposdeMotrane2");
}

}  // namespace motrane
