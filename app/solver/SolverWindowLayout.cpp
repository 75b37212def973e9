#include "app/solver/SolverWindowLayout.h"

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "texts/WindowMeasures.h"

namespace motrane {

namespace {

int bottomOf(const QWidget* w) { return w->y() + w->height(); }

// The controls whose height is the one the skin gives them.
bool takesNaturalHeight(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->wordWrap() && label->text().count(QLatin1Char('\n')) == 0;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const QRadioButton*>(w);
}

}  // namespace

void SolverWindowLayout::arrangeForSkin(QWidget* window)
{
    auto c = [window](const char* name) {
        auto* found = window->findChild<QWidget*>(QLatin1String(name));
        if (!found)
            qFatal("The solver window has no control %s", name);
        return found;
    };
    auto group = [&](const char* name) { return qobject_cast<QGroupBox*>(c(name)); };
    auto top = [](QWidget* w, int y) { setTop(w, y); };

    for (const char* parent : {"GroupBox_pioche", "GroupBox_Recherche", "Panel_def"})
        for (QObject* child : c(parent)->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && takesNaturalHeight(w))
                setHeight(w, naturalHeight(w));
    for (const char* name : {"Btn_mot_choisi", "btn_open", "btn_save", "Btn_vider", "BtnAttente"})
        setHeight(c(name), naturalHeight(c(name)));
    // The up-downs stand as high as their edits.
    for (const auto& [arrows, edit] : {std::pair{"udMotsDe", "edMotsDe"}, std::pair{"udMotsDeA1", "edMotsDeA1"},
                                       std::pair{"udMotsDeA2", "edMotsDeA2"}})
        setHeight(c(arrows), c(edit)->height());

    QWidget* board = c("PanelPlateau");
    QGroupBox* search = group("GroupBox_Recherche");
    top(search, bottomOf(board) + 6);
    top(c("rbTousLesMots"), captionBottom(search) + 10);
    top(c("rbMotsPlusLongs"), bottomOf(c("rbTousLesMots")) + 6);
    top(c("rbMotsDe"), bottomOf(c("rbMotsPlusLongs")) + 6);
    for (const char* name : {"Lbl_long", "edMotsDe", "udMotsDe"})
        top(c(name), centredTop(c(name), c("rbMotsDe")));
    top(c("rbMotsDeA"), bottomOf(c("rbMotsDe")) + 6);
    for (const char* name : {"Lbl_longA1", "edMotsDeA1", "udMotsDeA1"})
        top(c(name), centredTop(c(name), c("rbMotsDeA")));
    top(c("Lbl_longA2"), c("Lbl_longA1")->y());
    top(c("edMotsDeA2"), c("edMotsDeA1")->y());
    top(c("udMotsDeA2"), c("udMotsDeA1")->y());
    top(c("Btn_chercher"), bottomOf(c("edMotsDeA1")) - c("Btn_chercher")->height());
    setHeight(search, bottomOf(c("rbMotsDeA")) + 10);

    QWidget* rack = c("GroupBox_pioche");
    top(rack, search->y());
    setHeight(rack, search->height());
    top(c("Edit_pioche"), sameTop(c("Edit_pioche"), c("rbTousLesMots")));
    top(c("Lbl_pioche"), centredTop(c("Lbl_pioche"), c("Edit_pioche")));
    top(c("Edit_def"), sameTop(c("Edit_def"), c("edMotsDeA1")));
    top(c("Lbl_def"), centredTop(c("Lbl_def"), c("Edit_def")));
    QWidget* pioche = c("Edit_pioche");
    top(c("Edit_mot"), bottomOf(pioche) + (c("Edit_def")->y() - pioche->y() - 2 * pioche->height()) / 2);
    top(c("Lbl_mot"), centredTop(c("Lbl_mot"), c("Edit_mot")));

    QWidget* choose = c("Btn_mot_choisi");
    QWidget* empty = c("Btn_vider");
    top(choose, search->y());
    top(empty, bottomOf(search) - empty->height());
    const int gap = (empty->y() - choose->y() - 3 * choose->height()) / 3;
    top(c("btn_open"), bottomOf(choose) + gap);
    top(c("btn_save"), bottomOf(c("btn_open")) + gap);

    QWidget* definitionRow = c("Panel_def");
    top(c("Edit_def2"), (definitionRow->height() - c("Edit_def2")->height()) / 2);
    top(c("Lbl_def2"), centredTop(c("Lbl_def2"), c("Edit_def2")));
    top(c("btn_Valider"), centredTop(c("btn_Valider"), c("Edit_def2")));

    top(c("BtnAttente"), bottomOf(c("LblAttente")) + 10);
    setHeight(c("PnlAttente"), bottomOf(c("BtnAttente")) + 10);

    // Under the columns: the progress bar, then the rack's and the window's status bars, as high
    // as the skin makes them.
    QWidget* progress = c("ProgressBar");
    QWidget* rackStatus = c("StatusBarPioche");
    QWidget* status = c("StatusBar");
    setHeight(rackStatus, naturalHeight(rackStatus));
    setHeight(status, naturalHeight(status));
    const int frameTop = topOffset(board) - board->y();
    const int frameBottom = outerHeight(window) - window->height() - frameTop;
    const int band = progress->height() + 3 + rackStatus->height() + status->height() + frameBottom;

    const int widened = std::max(0, window->width() - window->minimumWidth());
    const int width = board->width() + c("GroupBox_resultats")->width() + 2 * leftOffset(board) + 8;
    const int height = topOffset(board) + c("GroupBox_resultats")->height() + search->height() + 14 + band;
    const int frameWidth = outerWidth(window) - window->width();
    const int frameHeight = outerHeight(window) - window->height();
    const int wideExtra = window->maximumWidth() - window->minimumWidth();
    window->setMinimumSize(width - frameWidth, height - frameHeight);
    window->setMaximumSize(width - frameWidth + wideExtra, height - frameHeight);
    window->resize(width - frameWidth + widened, height - frameHeight);

    const int clientHeight = window->height();
    status->move(0, clientHeight - status->height());
    rackStatus->move(0, status->y() - rackStatus->height());
    progress->move(progress->x(), rackStatus->y() - 3 - progress->height());
    if (QWidget* score = window->findChild<QWidget*>(QStringLiteral("lbl_score")))
        score->move(score->x(), progress->y() - score->height() - 7);
}

}  // namespace motrane
