// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include "app/solver/SolverWindowControls.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/DrawBagGroup.h"
#include "app/solver/DuplicatePanel.h"
#include "app/solver/GameRecordPanel.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SolverButton.h"
#include "app/solver/SolverStatusArea.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {
constexpr int kButtonHeight = 25;
}  // namespace

// makeButtons reads the search group's geometry, so the groups are made first; the widgets are
// children of the window, while the returned pointer owns only the status area object.
std::unique_ptr<SolverStatusArea> SolverWindowControls::make(TFormSoluce& w)
{
    w.PanelPlateau = makeControl<BoardView>(&w, "PanelPlateau", {7, 7, 425, 470});
    w.GroupBox_pioche = makeControl<PiocheGroup>(&w, "GroupBox_pioche", {7, 483, 252, 120});
    w.GroupBox_Recherche = makeControl<SearchGroup>(&w, "GroupBox_Recherche", {265, 483, 328, 120});
    w.GroupBox_resultats = makeControl<CandidateList>(&w, "GroupBox_resultats", {438, 7, 348, 470});
    makeButtons(w);
    auto status = makeStatusArea(w);
    makeGameColumn(w);
    return status;
}

void SolverWindowControls::makeButtons(TFormSoluce& w)
{
    // Four buttons as high as the search group, evenly spaced.
    const int top = w.GroupBox_Recherche->y();
    // QRect::bottom() is top + height - 1, so one is added: a group at 483 that is 120 high gives
    // 603.
    const int bottom = w.GroupBox_Recherche->geometry().bottom() + 1;
    // With the group's 120 pixels and four 25-pixel buttons, gap is (120 - 100) / 3 = 6, putting
    // the first three at 483, 514 and 545.
    const int gap = (bottom - top - 4 * kButtonHeight) / 3;
    auto place = [&](const char* name, int index) {
        return makeButton(&w, name, {599, top + index * (kButtonHeight + gap), 187, kButtonHeight});
    };
    w.Btn_mot_choisi = place("Btn_mot_choisi", 0);
    w.btn_open = place("btn_open", 1);
    w.btn_save = place("btn_save", 2);
    // Placed from the bottom rather than by index, so rounding in gap cannot leave it short: here
    // 603 - 25 = 578 instead of 576.
    w.Btn_vider = makeButton(&w, "Btn_vider", {599, bottom - kButtonHeight, 187, kButtonHeight});
}

std::unique_ptr<SolverStatusArea> SolverWindowControls::makeStatusArea(TFormSoluce& w)
{
    // The area is sized to the window's fixed kWidth.
    auto status = std::make_unique<SolverStatusArea>(&w, TFormSoluce::kWidth);
    // The window's pointers alias the area's widgets; the same controls are reachable both ways.
    w.ProgressBar = status->ProgressBar;
    w.StatusBarPioche = status->StatusBarPioche;
    w.StatusPanelPioche = status->StatusPanelPioche;
    w.StatusBar = status->StatusBar;
    w.StatusPanel1 = status->StatusPanel1;
    w.StatusPanel2 = status->StatusPanel2;
    return status;
}

void SolverWindowControls::makeGameColumn(TFormSoluce& w)
{
    w.GroupBox_partie = makeControl<GameRecordPanel>(&w, "GroupBox_partie", {792, 7, 350, 470});
    w.GroupBox_sac = makeControl<DrawBagGroup>(&w, "GroupBox_sac", {792, 483, 350, 120});
    w.pioche_memo = w.GroupBox_sac->pioche_memo;
    w.lbl_lettres = w.GroupBox_sac->lbl_lettres;
    w.btn_tirage = w.GroupBox_sac->btn_tirage;
    w.btn_auto = w.GroupBox_sac->btn_auto;
    w.lbl_score = w.GroupBox_sac->lbl_score;
    // The duplicate panel takes the bag's geometry and starts hidden, so the two share one place.
    w.GroupBox_duplicate = makeControl<DuplicatePanel>(&w, "GroupBox_duplicate", w.GroupBox_sac->geometry());
    w.GroupBox_duplicate->hide();

    // Memo1 and ListBoxPioche are made but start hidden.
    w.Memo1 = makeControl<QPlainTextEdit>(&w, "Memo1", {7, 7, 260, 262});
    w.Memo1->setReadOnly(true);
    w.Memo1->hide();
    w.ListBoxPioche = makeControl<QListWidget>(&w, "ListBoxPioche", {7, 7, 30, 100});
    w.ListBoxPioche->hide();
}

}  // namespace motrane
