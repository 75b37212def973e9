#pragma once

#include <string>
#include <vector>

#include <QGroupBox>

#include "lexicon/LetterValues.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace motrane {

// The group " Sac " of the solver window: the tiles left in the draw bag, "Tirage", which
// completes the rack from it, automatic play and the score of the game it plays.
class DrawBagGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit DrawBagGroup(QWidget* parent = nullptr);

    QLabel* lbl_lettres;
    // The bag's tile names, one a line, in bag order.
    QPlainTextEdit* pioche_memo;
    QPushButton* btn_tirage;
    QPushButton* btn_auto;
    // "Partie duplicate": the duplicate group takes this group's place.
    QPushButton* btn_duplicate;
    QLabel* lbl_score;

    // What automatic play's button offers.
    enum class AutoCaption { First, Running, Again };

    // Shows the tiles of the bag.
    void showBag(const std::vector<std::string>& tiles);
    // "Score: " and the points of the game played.
    void showScore(int score, Language language);
    // The totals of a game of several players, in the order of its players.
    void showScores(const std::vector<int>& totals, Language language);
    // "Jeu automatique" before any game, "Arrêter de jouer" while one runs, "Jouer tout seul" after.
    void showAutoCaption(AutoCaption caption, Language language);
};

}  // namespace motrane
