#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QWidget>

namespace motrane {

// The board picture: 15 x 15 squares in a 16-pixel margin of coordinates, painted from the
// cells that a cell source gives ("4", "3", "2", "1", "." for an empty square of that premium,
// or a letter followed by " " for a tile, by "*" for a blank).
class BoardPicture : public QWidget {
    Q_OBJECT

public:
    using CellSource = std::function<std::string(int x, int y)>;
    using HintSource = std::function<QString(int x, int y)>;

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
    // The hint of the tile on a square; the picture's own hint shows elsewhere.
    void setTileHints(HintSource hints) { hints_ = std::move(hints); }

    // The square whose tile shows at picture pixel `pixel`, if a tile shows there. Tiles overlap by
    // one pixel; the one drawn last, further right or lower, is the one seen.
    std::optional<QPoint> tileAt(QPoint pixel) const;
    // The hint shown for the mouse at `pixel`.
    QString toolTipAt(QPoint pixel) const;

    QSize sizeHint() const override { return {kSide, kSide}; }

    // A board tile: a bold letter on a cream face, and the hand cursor over it.
    static QFont tileFont();
    static QColor tileColour();

signals:
    // A mouse press on square (x, y) where no tile shows: x the column, y the row, both 1..15.
    void squareClicked(int x, int y, Qt::MouseButton button);
    // A mouse press on the tile of square (x, y).
    void tilePressed(int x, int y, Qt::MouseButton button);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string cell(int x, int y) const;

    CellSource cells_;
    HintSource hints_;
};

}  // namespace motrane
