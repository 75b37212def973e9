/*
 * Builds the game-record group: a tree view over its own GameRecordModel, undo and redo buttons,
 * and a GCG menu with import and export actions. Clicks, shortcuts, double clicks and Enter on the
 * list become the panel's signals. showDuplicate can switch the view to another model and
 * showGameRecord switches it back. Each switch replaces the view's selection model and deletes the
 * old one, and the record's column widths are set again only when the record model returns.
 * showRecord always updates the record model, but touches the view only while that model is the
 * one shown.
 */
#include "app/solver/GameRecordPanel.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QTreeView>

#include "app/solver/GameRecordModel.h"
#include "app/solver/SolverButton.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {

constexpr int kButtonHeight = 25;

}  // namespace

GameRecordPanel::GameRecordPanel(QWidget* parent)
    : QGroupBox(parent)
    , model(new GameRecordModel(this))
{
    ListViewPartie = makeControl<QTreeView>(this, "ListViewPartie", {8, 20, 334, 398});
    ListViewPartie->setModel(model);
    ListViewPartie->setRootIsDecorated(false);
    ListViewPartie->setItemsExpandable(false);
    ListViewPartie->setUniformRowHeights(true);
    ListViewPartie->setAlternatingRowColors(true);
    ListViewPartie->setAllColumnsShowFocus(true);
    ListViewPartie->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPartie->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPartie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPartie->header()->setSectionsMovable(false);
    fitRecordColumns();

    Panel_partie = makeControl<QFrame>(this, "Panel_partie", {8, 422, 334, 40});
    // Centres the buttons vertically in the frame: with a height of 40, (40 - 25) / 2 = 7 pixels
    // from its top.
    const int top = (Panel_partie->height() - kButtonHeight) / 2;
    btn_annuler = makeButton(Panel_partie, "btn_annuler", {0, top, 104, kButtonHeight});
    btn_retablir = makeButton(Panel_partie, "btn_retablir", {110, top, 104, kButtonHeight});
    btn_gcg = makeControl<QToolButton>(Panel_partie, "btn_gcg", {230, top, 104, kButtonHeight});
    btn_gcg->setPopupMode(QToolButton::InstantPopup);
    btn_gcg->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(btn_gcg);
    ImporterGcg = named(menu->addAction(QString()), "ImporterGcg");
    ExporterGcg = named(menu->addAction(QString()), "ExporterGcg");
    btn_gcg->setMenu(menu);

    // The shortcuts do what the buttons do, in the whole window, and nothing while they are disabled.
    connect(btn_annuler, &QPushButton::clicked, this, &GameRecordPanel::undoClicked);
    connect(btn_retablir, &QPushButton::clicked, this, &GameRecordPanel::redoClicked);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, btn_annuler,
            &QPushButton::click);
    // Both key sequences trigger redo, each through its own QShortcut owned by the panel.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        connect(new QShortcut(keys, this), &QShortcut::activated, btn_retablir, &QPushButton::click);

    // The filter lets eventFilter see Enter and Return on the list before the view handles them.
    ListViewPartie->installEventFilter(this);
    // The row is emitted whatever model is shown, so with the duplicate turns shown it is a row of
    // that model, not a record entry.
    connect(ListViewPartie, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit entryActivated(index.row());
    });
}

// Every column but Word gets a fixed width from the table below, and Word stretches to take what
// is left; last-section stretching is turned off because Total, not Word, is the last column.
void GameRecordPanel::fitRecordColumns()
{
    QHeaderView* header = ListViewPartie->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(GameRecordModel::Word, QHeaderView::Stretch);
    // Indexed by Column, one width per column; the 0 for Word is never applied, since that column
    // is skipped and stretches.
    const int widths[GameRecordModel::kColumns] = {34, 58, 62, 0, 40, 36, 42};
    for (int column = 0; column < GameRecordModel::kColumns; ++column) {
        if (column == GameRecordModel::Word)
            continue;
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, widths[column]);
    }
    // One player: the column would repeat the same name on every row.
    ListViewPartie->setColumnHidden(GameRecordModel::PlayerName, model->record().players.size() < 2);
}

void GameRecordPanel::showDuplicate(QAbstractItemModel* turns)
{
    // Only a real change of model resets the view: columns are sized to their contents, and any
    // hidden column, such as the record's player column, is shown again.
    if (ListViewPartie->model() != turns) {
        QItemSelectionModel* old = ListViewPartie->selectionModel();
        ListViewPartie->setModel(turns);
        // setModel gives the view a new selection model but leaves the old one alive, so it is
        // deleted here.
        delete old;
        QHeaderView* header = ListViewPartie->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        for (int column = 0; column < turns->columnCount(); ++column)
            ListViewPartie->setColumnHidden(column, false);
    }
    const int rows = turns->rowCount();
    // An empty model leaves the selection as it is; otherwise its last row becomes current and is
    // scrolled into view.
    if (rows == 0)
        return;
    const QModelIndex last = turns->index(rows - 1, 0);
    ListViewPartie->setCurrentIndex(last);
    ListViewPartie->scrollTo(last);
}

void GameRecordPanel::showGameRecord()
{
    // The record is already shown: nothing is reset, and the current selection is kept.
    if (ListViewPartie->model() == model)
        return;
    QItemSelectionModel* old = ListViewPartie->selectionModel();
    ListViewPartie->setModel(model);
    delete old;
    // Restores the fixed widths and the player-column rule that showDuplicate undid.
    fitRecordColumns();
}

void GameRecordPanel::setLanguage(Language language) { model->setLanguage(language); }

void GameRecordPanel::showUndoRedo(bool canUndo, bool canRedo, const QString& undoTip, const QString& redoTip)
{
    btn_annuler->setEnabled(canUndo);
    btn_retablir->setEnabled(canRedo);
    btn_annuler->setToolTip(undoTip);
    btn_retablir->setToolTip(redoTip);
}

void GameRecordPanel::showRecord(const GameRecord& record, std::size_t played)
{
    model->setRecord(record, played);
    // While the duplicate turns are shown, the model still takes the record, so a later
    // showGameRecord shows the newest one; the view itself is left alone.
    if (ListViewPartie->model() != model)
        return;
    ListViewPartie->setColumnHidden(GameRecordModel::PlayerName, record.players.size() < 2);
    // With played 0 nothing is on the board and no row is selected; with played 3, row 2 (the
    // third entry) becomes current.
    if (played == 0)
        return;
    const QModelIndex last = model->index(static_cast<int>(played) - 1, GameRecordModel::Turn);
    ListViewPartie->setCurrentIndex(last);
    ListViewPartie->scrollTo(last);
}

void GameRecordPanel::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // Keeps equal margins on both sides: with x at 8 the list is 16 pixels narrower than the
    // panel. Its height is not changed.
    ListViewPartie->resize(width() - 2 * ListViewPartie->x(), ListViewPartie->height());
}

bool GameRecordPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListViewPartie && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are consumed even when no row is current, so the view never receives
        // them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (ListViewPartie->currentIndex().isValid())
                emit entryActivated(ListViewPartie->currentIndex().row());
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace motrane
