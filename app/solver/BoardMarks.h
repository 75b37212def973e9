#pragma once

#include <vector>

#include <QColor>
#include <QWidget>

#include "solver/BoardWords.h"

namespace motrane {

// A see-through layer over the board picture: frames around the words a previewed move makes,
// in the accent colour (a skin may set it as the property accentColour), and a red underline
// under the tiles of board words that the word list refuses. Mouse events pass through it.
class BoardMarks : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor accentColour READ accentColour WRITE setAccentColour)

public:
    explicit BoardMarks(QWidget* parent = nullptr);

    // The words to frame: the main word first, then the cross words.
    void setOutlines(std::vector<BoardWord> words);
    const std::vector<BoardWord>& outlines() const { return outlines_; }
    // The board words to underline.
    void setRefused(std::vector<BoardWord> words);
    const std::vector<BoardWord>& refused() const { return refused_; }

    // The palette's highlight colour unless a colour was set.
    QColor accentColour() const;
    void setAccentColour(const QColor& colour);

    static const QColor kRefusedColour;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<BoardWord> outlines_;
    std::vector<BoardWord> refused_;
    QColor accent_;
};

}  // namespace motrane
