#pragma once

#include <cstddef>

#include <QGroupBox>

#include "lexicon/LetterValues.h"
#include "solver/GameRecord.h"

class QAbstractItemModel;
class QAction;
class QFrame;
class QPushButton;
class QToolButton;
class QTreeView;

namespace motrane {

class GameRecordModel;

// The group "Partie": one row per move of the game (turn, rack, word, position, points, running
// total), the undo and redo buttons with their shortcuts, and the GCG menu (import, export).
class GameRecordPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit GameRecordPanel(QWidget* parent = nullptr);

    QTreeView* ListViewPartie;
    GameRecordModel* model;
    QFrame* Panel_partie;
    QPushButton* btn_annuler;
    QPushButton* btn_retablir;
    QToolButton* btn_gcg;
    QAction* ImporterGcg;
    QAction* ExporterGcg;

    void setLanguage(Language language);
    // Enables undo and redo (buttons and shortcuts) as they are possible, with their tips.
    void showUndoRedo(bool canUndo, bool canRedo, const QString& undoTip, const QString& redoTip);
    // Shows `record`, whose first `played` entries are the game on the board: those after are
    // greyed (redo brings them back). The last move played is selected and scrolled to.
    void showRecord(const GameRecord& record, std::size_t played);
    // The list shows `turns` (a duplicate game's turns) instead of the record, its last row
    // selected, until showGameRecord().
    void showDuplicate(QAbstractItemModel* turns);
    void showGameRecord();

signals:
    // "Annuler" or Ctrl+Z; "Rétablir", Ctrl+Shift+Z or Ctrl+Y (in the whole window).
    void undoClicked();
    void redoClicked();
    // A double click on row `entry`, or Enter on it: show the board as it was after that move.
    void entryActivated(int entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The list takes the panel's width, less its margins.
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitRecordColumns();
};

}  // namespace motrane
