#pragma once

#include <QTableView>

namespace motrane {

class ResultListModel;

// One result list: whole-row selection, grid lines, the row under the mouse lit with a hand
// pointer, the hidden first column, the word column taking the width the score column leaves.
class ResultListView : public QTableView {
    Q_OBJECT

public:
    explicit ResultListView(QWidget* parent = nullptr);

    ResultListModel* resultModel() const;
    int hoveredRow() const { return hoveredRow_; }

signals:
    void copyRequested();        // Ctrl+C
    void definitionRequested();  // Ctrl+D or a double click
    void menuRequested(const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setHoveredRow(int row);

    int hoveredRow_ = -1;
};

}  // namespace motrane
