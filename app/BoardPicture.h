#pragma once

#include <functional>
#include <string>

#include <QWidget>

namespace motrane {

// The board picture: 15 x 15 squares in a 16-pixel margin of coordinates, painted from the
// cells that a cell source gives ("4", "3", "2", "1", "." for an empty square of that premium,
// or a letter followed by " " for a tile, by "*" for a blank).
class BoardPicture : public QWidget {
    Q_OBJECT

public:
    using CellSource = std::function<std::string(int x, int y)>;

    static constexpr int kSide = 423;
    static constexpr int kMargin = 16;
    static constexpr int kPitch = 26;
    static constexpr int kTile = 27;

    explicit BoardPicture(QWidget* parent = nullptr);

    // Where square n (1..15) of a row or column begins, in the picture's pixels.
    static int squareOrigin(int n) { return kMargin + kPitch * (n - 1); }
    // The square (1..15) under picture pixel p, or 0 when a click there is ignored.
    static int squareAt(int p);

    // The cells to show; the picture repaints from them at once and on every refresh().
    void setCells(CellSource cells);
    void refresh() { update(); }

    QSize sizeHint() const override { return {kSide, kSide}; }

signals:
    // A mouse press on square (x, y): x the column, y the row, both 1..15.
    void squareClicked(int x, int y, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string cell(int x, int y) const;

    CellSource cells_;
};

}  // namespace motrane
