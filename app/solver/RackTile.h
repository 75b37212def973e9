#pragma once

#include <QLabel>

namespace motrane {

// One of the seven rack tiles: a tan 27 x 27 tile with its letter, red for a blank.
class RackTile : public QLabel {
    Q_OBJECT

public:
    explicit RackTile(QWidget* parent = nullptr);

    // Shows `tile` (a letter, or a space for a blank, in red); an empty text hides the tile.
    void setTile(const QString& tile);
    // Shows another letter in the tile's colour: a blank shown on the board keeps its red.
    void showLetter(const QString& letter);
    // True when the tile stands for a blank.
    bool isBlank() const { return blank_; }

    static const QColor kFace;
    static const QColor kBlankInk;

private:
    void paintInk();

    bool blank_ = false;
};

}  // namespace motrane
