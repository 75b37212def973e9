/*
 * Re-places the solver window's controls once a skin has set their natural heights. Controls are
 * found by name, their heights taken from naturalHeight, then tops computed downward: the search
 * group under the board with its rows 6 apart, the rack group and the four buttons aligned on it,
 * the game record and the draw bag in the right column, and the duplicate group over the bag.
 * Finally the window is fixed to a size computed from the columns and its frame, with the bars
 * stacked up from its bottom. A name with no control stops the program through qFatal.
 */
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

// One past the last row, unlike QRect::bottom(), so adding a gap of 6 leaves 6 blank rows.
int bottomOf(const QWidget* w) { return w->y() + w->height(); }

// The controls whose height is the one the skin gives them.
bool takesNaturalHeight(const QWidget* w)
{
    // A label wrapping or holding a line break keeps the height it was given.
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
        // qFatal ends the program, so every later lookup can assume a control.
        if (!found)
            qFatal("The solver window has no control %s", name);
        return found;
    };
    auto group = [&](const char* name) { return qobject_cast<QGroupBox*>(c(name)); };
    auto top = [](QWidget* w, int y) { setTop(w, y); };

    // children() lists only direct children of these groups, not their descendants.
    for (const char* parent : {"GroupBox_pioche", "GroupBox_Recherche", "Panel_def", "Panel_partie", "GroupBox_sac"})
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
    // Child tops below are in the search group's own coordinates, so the group is moved first and
    // its contents relative to its caption.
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
    // The button's bottom meets the range edit's bottom.
    top(c("Btn_chercher"), bottomOf(c("edMotsDeA1")) - c("Btn_chercher")->height());
    // The height follows the last radio row plus a margin of 10, in the group's coordinates.
    setHeight(search, bottomOf(c("rbMotsDeA")) + 10);

    QWidget* rack = c("GroupBox_pioche");
    // The rack group shares the search group's top and height.
    top(rack, search->y());
    setHeight(rack, search->height());
    top(c("Edit_pioche"), sameTop(c("Edit_pioche"), c("rbTousLesMots")));
    top(c("Lbl_pioche"), centredTop(c("Lbl_pioche"), c("Edit_pioche")));
    top(c("Edit_def"), sameTop(c("Edit_def"), c("edMotsDeA1")));
    top(c("Lbl_def"), centredTop(c("Lbl_def"), c("Edit_def")));
    QWidget* pioche = c("Edit_pioche");
    // Centres the word edit between the rack and definition edits when it is as high as
    // Edit_pioche: rack at 20 and 21 high, definition at 80, gives 41 + (80 - 20 - 42) / 2 = 50,
    // leaving 9 above and 9 below.
    top(c("Edit_mot"), bottomOf(pioche) + (c("Edit_def")->y() - pioche->y() - 2 * pioche->height()) / 2);
    top(c("Lbl_mot"), centredTop(c("Lbl_mot"), c("Edit_mot")));

    QWidget* choose = c("Btn_mot_choisi");
    QWidget* empty = c("Btn_vider");
    top(choose, search->y());
    top(empty, bottomOf(search) - empty->height());
    // The span from the first to the last button holds three buttons and three gaps, all taken as
    // high as the first.
    const int gap = (empty->y() - choose->y() - 3 * choose->height()) / 3;
    top(c("btn_open"), bottomOf(choose) + gap);
    top(c("btn_save"), bottomOf(c("btn_open")) + gap);

    QWidget* definitionRow = c("Panel_def");
    // Centred in Panel_def's own height, in that panel's coordinates.
    top(c("Edit_def2"), (definitionRow->height() - c("Edit_def2")->height()) / 2);
    top(c("Lbl_def2"), centredTop(c("Lbl_def2"), c("Edit_def2")));
    top(c("btn_Valider"), centredTop(c("btn_Valider"), c("Edit_def2")));

    // The game record beside the candidate list, as high, its buttons in a row at the bottom as
    // the definition row of the results; the draw bag under it, beside the buttons.
    QWidget* results = c("GroupBox_resultats");
    QWidget* record = c("GroupBox_partie");
    // right() is one short of the edge, so the record starts with 6 blank pixels after the
    // results.
    record->setGeometry(results->geometry().right() + 7, results->y(), record->width(), results->height());
    QWidget* recordRow = c("Panel_partie");
    // Keeps the record's row as far from its bottom as the definition row from the results'
    // bottom; with equal heights both rows share the same y.
    recordRow->move(recordRow->x(), record->height() - (results->height() - definitionRow->y()));
    for (const char* name : {"btn_annuler", "btn_retablir", "btn_gcg"}) {
        setHeight(c(name), naturalHeight(c(name)));
        top(c(name), (recordRow->height() - c(name)->height()) / 2);
    }
    QGroupBox* bag = group("GroupBox_sac");
    bag->setGeometry(record->x(), search->y(), record->width(), search->height());
    QWidget* draw = c("btn_tirage");
    QWidget* autoPlay = c("btn_auto");
    QWidget* score = c("lbl_score");
    for (QWidget* w : {autoPlay, score})
        w->resize(bag->width() - 10 - w->x(), w->height());
    // "Tirage" and "Partie duplicate" share the first row.
    QWidget* duplicate = c("btn_duplicate");
    // Splits the auto-play width around a 6-pixel gap: 200 gives 97 for draw and 97 for duplicate.
    const int half = (autoPlay->width() - 6) / 2;
    draw->resize(half, draw->height());
    duplicate->setGeometry(draw->x() + half + 6, draw->y(), autoPlay->width() - half - 6, draw->height());
    top(draw, captionBottom(bag) + 10);
    top(duplicate, draw->y());
    top(autoPlay, bottomOf(draw) + 6);
    top(score, bottomOf(autoPlay) + 8);
    QWidget* letters = c("lbl_lettres");
    top(letters, draw->y());
    QWidget* tiles = c("pioche_memo");
    // The letter box fills from 2 below the letters label to 10 above the bag's bottom.
    tiles->setGeometry(tiles->x(), bottomOf(letters) + 2, tiles->width(), bag->height() - 10 - bottomOf(letters) - 2);

    // The duplicate group takes the bag's place: its first row (the game number, or the turn and
    // the countdown), its second (the time, or the buttons), then what the last turn came to.
    QGroupBox* duplicateGroup = group("GroupBox_duplicate");
    duplicateGroup->setGeometry(bag->geometry());
    for (const char* name : {"Edit_numero", "Combo_temps", "btn_commencer", "btn_retour", "btn_valider", "btn_passer",
                             "btn_arreter", "lbl_tour", "lbl_totaux", "Lbl_numero", "Lbl_temps", "lbl_resultat"})
        setHeight(c(name), naturalHeight(c(name)));
    // The countdown is as high as the turn buttons, so the labels centred on it line up with them.
    setHeight(c("lbl_chrono"), c("btn_valider")->height());
    const int firstRow = captionBottom(duplicateGroup) + 6;
    for (const char* name : {"Edit_numero", "btn_commencer", "lbl_chrono"})
        top(c(name), firstRow);
    // The second row starts under the taller of the first row's edit and button.
    const int firstRowHeight = std::max(c("Edit_numero")->height(), c("btn_commencer")->height());
    const int secondRow = firstRow + firstRowHeight + 6;
    for (const char* name : {"Combo_temps", "btn_retour", "btn_valider", "btn_passer", "btn_arreter"})
        top(c(name), secondRow);
    auto centreOn = [&](const char* name, const char* on) {
        top(c(name), c(on)->y() + (c(on)->height() - c(name)->height()) / 2);
    };
    centreOn("Lbl_numero", "Edit_numero");
    centreOn("Lbl_temps", "Combo_temps");
    centreOn("lbl_tour", "lbl_chrono");
    centreOn("lbl_totaux", "lbl_chrono");
    top(c("lbl_resultat"), bottomOf(c("btn_valider")) + 8);

    top(c("BtnAttente"), bottomOf(c("LblAttente")) + 10);
    setHeight(c("PnlAttente"), bottomOf(c("BtnAttente")) + 10);

    // Under the columns: the progress bar, then the rack's and the window's status bars, as high
    // as the skin makes them.
    QWidget* progress = c("ProgressBar");
    QWidget* rackStatus = c("StatusBarPioche");
    QWidget* status = c("StatusBar");
    setHeight(rackStatus, naturalHeight(rackStatus));
    setHeight(status, naturalHeight(status));
    // The board's topOffset less its y is taken as the frame above the client area.
    const int frameTop = topOffset(board) - board->y();
    // What the outer height holds beyond the client and the top frame is the bottom frame.
    const int frameBottom = outerHeight(window) - window->height() - frameTop;
    const int band = progress->height() + 3 + rackStatus->height() + status->height() + frameBottom;

    const int width = board->width() + results->width() + record->width() + 2 * leftOffset(board) + 14;
    const int height = topOffset(board) + results->height() + search->height() + 14 + band;
    const int frameWidth = outerWidth(window) - window->width();
    const int frameHeight = outerHeight(window) - window->height();
    // The outer size minus the frame gives the client size, fixed so the window cannot be resized.
    window->setFixedSize(width - frameWidth, height - frameHeight);

    const int clientHeight = window->height();
    // The bars are stacked upward from the client's bottom: the window's bar last, the rack's
    // above it, the progress bar 3 pixels above that.
    status->move(0, clientHeight - status->height());
    rackStatus->move(0, status->y() - rackStatus->height());
    progress->move(progress->x(), rackStatus->y() - 3 - progress->height());
}

}  // namespace motrane
