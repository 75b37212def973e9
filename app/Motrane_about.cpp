/*
 * Builds the about dialog's controls at fixed places in the constructor, then writes its texts and
 * sets its geometry each time it is shown, through FormShow, in the language given by setLanguage.
 * Mouse moves over the group, its labels and the banner all pass through one event filter: over
 * either link label the status panel shows that link's address, and anywhere else it is cleared.
 * setMakerSite derives both link addresses from one site base. The dialog's final width and height
 * are computed from the group box, the Close button and the status bar's size hint, and then
 * fixed.
 */
#include "app/Motrane_about.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "app/LinkLabel.h"
#include "app/TileBanner.h"
#include "app/Version.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"

namespace {

using motrane::makeControl;

QString pattern(const motrane::TextPattern& text, motrane::Language language)
{
    // Only English picks the English pattern; French and Language::None both get the French one.
    return QString::fromUtf8(language == motrane::Language::English ? text.english : text.french);
}

}  // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    GroupBox1 = makeControl<QGroupBox>(this, "GroupBox1", {6, 6, 402, 243});
    GroupBox1->setTitle(QStringLiteral("Motrane"));
    GroupBox1->setAlignment(Qt::AlignHCenter);
    // Whatever the skin places group captions, this one stays centred.
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-position: top center; }"));
    // Mouse tracking lets MouseMove events reach the event filter without a button held; without
    // it the status panel would never update on hover.
    GroupBox1->setMouseTracking(true);
    Image1 = new motrane::TileBanner(QStringLiteral("MOTRANE"), GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMouseTracking(true);
    Label1 = makeControl<QLabel>(GroupBox1, "Label1", {9, 90, 385, 17});
    // Between the version and the credit: which bundled lists stand in for the official ones.
    Label_listes = makeControl<QLabel>(GroupBox1, "Label_listes", {9, 112, 385, 42});
    Label_listes->setAlignment(Qt::AlignCenter);
    Label_listes->setWordWrap(true);
    Label_listes->setMouseTracking(true);
    // This label only needs to clear the status panel, which it gets from the filter's fallthrough
    // case.
    Label_listes->installEventFilter(this);
    Label4 = makeControl<QLabel>(GroupBox1, "Label4", {9, 159, 385, 17});
    LinkLabel1 = makeControl<motrane::LinkLabel>(GroupBox1, "LinkLabel1", {9, 197, 385, 17});
    LinkLabel3 = makeControl<motrane::LinkLabel>(GroupBox1, "LinkLabel3", {9, 214, 385, 17});
    for (QLabel* line : {Label1, Label4, static_cast<QLabel*>(LinkLabel1), static_cast<QLabel*>(LinkLabel3)}) {
        line->setAlignment(Qt::AlignCenter);
        line->setMouseTracking(true);
        line->installEventFilter(this);
    }
    GroupBox1->installEventFilter(this);
    Image1->installEventFilter(this);

    Button1 = makeControl<QPushButton>(this, "Button1", {168, 255, 75, 25});
    Button1->setDefault(true);
    StatusBar = makeControl<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusPanel1 = makeControl<QLabel>(StatusBar, "StatusPanel1");
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusBar->addWidget(StatusPanel1, 1);

    connect(Button1, &QPushButton::clicked, this, &TFormAbout::Button1Click);
    // With an empty base the links hold only their paths until the main window passes the site
    // address.
    setMakerSite(QString());
    resize(425, 363);
}

void TFormAbout::setMakerSite(const QString& address)
{
    // The base is expected without a trailing slash, since both paths start with one; a base
    // ending in '/' would give a doubled slash.
    LinkLabel1->setAddress(address + QStringLiteral("/telechargement/Motrane.zip"));
    LinkLabel3->setAddress(address + QLatin1Char('/'));
}

QString TFormAbout::releaseDate(motrane::Language language)
{
    const QDate date(motrane::kReleaseYear, motrane::kReleaseMonth, motrane::kReleaseDay);
    // English writes the month first and every other language the day first, both with a
    // four-digit year.
    return date.toString(language == motrane::Language::English ? QStringLiteral("MM/dd/yyyy")
                                                                : QStringLiteral("dd/MM/yyyy"));
}

void TFormAbout::showEvent(QShowEvent* event)
{
    // FormShow runs before the base show so that texts, banner and fixed size are in place before
    // the dialog first paints.
    FormShow();
    QDialog::showEvent(event);
}

void TFormAbout::FormShow()
{
    motrane::applyTexts(this, motrane::aboutBoxTexts(), langue_);
    // With Language::None the version and credit lines keep whatever text they had.
    if (langue_ != motrane::Language::None) {
        Label1->setText(pattern(motrane::aboutVersionLine(), langue_).arg(QLatin1String(motrane::kVersion)));
        Label4->setText(pattern(motrane::aboutCreditLine(), langue_).arg(releaseDate(langue_)));
    }
    // Clears an address left in the status panel from an earlier show.
    StatusPanel1->clear();

    // The banner lies just under the group's caption as the skin draws it.
    QStyleOptionGroupBox option;
    option.initFrom(GroupBox1);
    option.text = GroupBox1->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = GroupBox1->alignment();
    // The caption rectangle depends on the style in force, so the banner's top is computed at each
    // show instead of at construction.
    const QRect caption = GroupBox1->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, GroupBox1);
    // The banner sits 4 px below the caption, inset 1 px on each side of the group, and is 57 px
    // high.
    Image1->setGeometry(1, caption.bottom() + 4, GroupBox1->width() - 2, 57);

    Button1->move(Button1->x(), GroupBox1->y() + GroupBox1->height() + 6);
    const int statusHeight = StatusBar->sizeHint().height();
    const int width = GroupBox1->width() + 2 * GroupBox1->x();
    // Worked example with the constructor's geometry and a status bar 20 px high: width 402 + 2×6
    // = 414, height 6 + 243 + 20 + 25 + 12 = 306, which leaves 6 px above and below the button.
    const int height = GroupBox1->y() + GroupBox1->height() + statusHeight + Button1->height() + 12;
    StatusBar->setGeometry(0, height - statusHeight, width, statusHeight);
    // A fixed size removes any resize handle and keeps the layout computed above.
    setFixedSize(width, height);
}

void TFormAbout::GroupBox1MouseMove() { StatusPanel1->clear(); }
void TFormAbout::LinkLabel1MouseMove() { StatusPanel1->setText(LinkLabel1->address()); }
void TFormAbout::LinkLabel3MouseMove() { StatusPanel1->setText(LinkLabel3->address()); }
void TFormAbout::Button1Click() { close(); }

bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse moves are handled here; every other event goes straight to the base filter.
    if (event->type() == QEvent::MouseMove) {
        // A move over a link stops there: passed on to the group it would clear the address again.
        if (watched == LinkLabel1) {
            LinkLabel1MouseMove();
            return true;
        }
        if (watched == LinkLabel3) {
            LinkLabel3MouseMove();
            return true;
        }
        // Over the group, the banner or a plain label the status panel is cleared, and the event
        // is still passed on.
        GroupBox1MouseMove();
    }
    return QDialog::eventFilter(watched, event);
}
