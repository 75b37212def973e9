#pragma once

#include <array>

#include <QFrame>
#include <QString>

#include "app/solver/BoardPicture.h"
#include "lexicon/LetterValues.h"

namespace motrane {

class BoardMarks;
class DirectionArrow;
class RackPicture;
class RackTile;

// The board panel: the board picture with its two typing arrows and the marks over it, the
// wooden rack below it and the seven rack tiles, which a preview moves onto the board.
class BoardView : public QFrame {
    Q_OBJECT

public:
    static constexpr int kRackTiles = 7;

    explicit BoardView(QWidget* parent = nullptr);

    BoardPicture* fond;
    DirectionArrow* fleche_h;
    DirectionArrow* fleche_v;
    BoardMarks* marks;
    QFrame* Shape1;
    RackPicture* chevalet;
    RackTile *PS1, *PS2, *PS3, *PS4, *PS5, *PS6, *PS7;

    // Shows the arrow of one direction over square (x, y) and hides the other; over a tile
    // (`overTile`) the arrow leaves the tile's letter in view.
    void showArrow(int x, int y, bool horizontal, bool overTile = false);
    void hideArrows();
    bool arrowShown() const;

    // Lays the rack tiles out from the rack text (a space is a blank, in red), with their hints.
    void layOutRack(const QString& rack, Language language);
    // Puts every rack tile back on the rack as last laid out.
    void RangeLettres();
    // Hides the rack tiles, as for an empty rack.
    void clearRack();
    // Moves rack tile `index` (0..6) onto square (x, y), showing `letter` with `hint`.
    void previewTile(int index, int x, int y, QChar letter, const QString& hint);

    RackTile* rackTile(int index) const { return rackTiles_[static_cast<std::size_t>(index)]; }
    // Where rack tile `index` stands on the rack.
    QPoint rackSlot(int index) const;
    // Where the tile of square (x, y) stands in the panel.
    QPoint squarePosition(int x, int y) const;

signals:
    // A press on an empty square of the board.
    void squareClicked(int x, int y, Qt::MouseButton button);
    // A press on a board tile.
    void tilePressed(int x, int y, Qt::MouseButton button);
    // A click on the arrow shown.
    void arrowClicked();

private:
    std::array<RackTile*, kRackTiles> rackTiles_{};
    // The character each rack tile received when the rack was last laid out (PS1_txt … PS7_txt).
    std::array<QString, kRackTiles> PS_txt;
    std::array<QString, kRackTiles> rackHints_;
    int rackLength_ = 0;
};

}  // namespace motrane
