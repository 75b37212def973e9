#pragma once

#include <QLabel>

namespace motrane {

// One of the seven rack tiles: a tan 27 x 27 tile with its letter, red for a blank.
class RackTile : public QLabel {
    Q_OBJECT

public:
    explicit RackTile(QWidget* parent = nullptr);

    // Shows `tile` (a letter, or a space for a blank); an empty text hides the tile.
    void setTile(const QString& tile);
};

}  // namespace motrane
