/*
 * Shows one result list as a table that selects whole rows one at a time, never edits, and lights
 * the row under the mouse. mouseMoveEvent and leaveEvent track hoveredRow_. setHoveredRow repaints
 * the viewport when that row changes, and HotTrackDelegate reads hoveredRow() to paint each cell.
 * Ctrl+C, Ctrl+D, a left double click and the context menu become signals that the owner acts on.
 */
#include "app/finder/ResultListView.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/finder/ResultListModel.h"

namespace motrane {

namespace {

// Lights the row under the mouse across its whole width.
class HotTrackDelegate : public QStyledItemDelegate {
public:
    explicit HotTrackDelegate(ResultListView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem hot(option);
        // Every cell of the hovered row gets the mouse-over state, so the whole row lights, not
        // just the cell under the pointer.
        if (index.row() == view_->hoveredRow()) {
            hot.state |= QStyle::State_MouseOver;
            if (!(option.state & QStyle::State_Selected)) {
                QColor light = option.palette.color(QPalette::Highlight);
                // Alpha 40 of 255 gives a faint tint. It is drawn only on rows that are not
                // selected, so the selection colour stays as it is.
                light.setAlpha(40);
                painter->fillRect(option.rect, light);
            }
        } else {
            // Any other row loses the hover state Qt itself would give the cell under the pointer.
            hot.state &= ~QStyle::State_MouseOver;
        }
        QStyledItemDelegate::paint(painter, hot, index);
    }

private:
    ResultListView* view_;
};

}  // namespace

ResultListView::ResultListView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control; the arrow keys walk the rows.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setMouseTracking(true);
    viewport()->setCursor(Qt::PointingHandCursor);
    setItemDelegate(new HotTrackDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: the font's height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

ResultListModel* ResultListView::resultModel() const { return qobject_cast<ResultListModel*>(model()); }

void ResultListView::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C goes on to the table.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_C) {
        emit copyRequested();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_D) {
        emit definitionRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ResultListView::mouseMoveEvent(QMouseEvent* event)
{
    // Below the last row indexAt gives an invalid index, row −1, which no row matches.
    setHoveredRow(indexAt(event->position().toPoint()).row());
    QTableView::mouseMoveEvent(event);
}

void ResultListView::leaveEvent(QEvent* event)
{
    setHoveredRow(-1);
    QTableView::leaveEvent(event);
}

void ResultListView::setHoveredRow(int row)
{
    if (row == hoveredRow_)
        return;
    hoveredRow_ = row;
    // The whole viewport is repainted, because both the old and the new hovered rows change.
    viewport()->update();
}

void ResultListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, so the clicked row is selected before the definition is asked
    // for.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit definitionRequested();
}

void ResultListView::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click chooses the row under the mouse before the menu offers to copy it.
    const QModelIndex under = indexAt(event->pos());
    // A right click below the rows keeps the current selection.
    if (under.isValid())
        selectRow(under.row());
    emit menuRequested(event->globalPos());
}

}  // namespace motrane
