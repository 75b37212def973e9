#pragma once

#include <QGroupBox>
#include <QString>

#include "lexicon/LetterValues.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace motrane {

class ElidedLabel;

// The group " Partie duplicate " that takes the draw bag's place while a duplicate game is
// played or set up. Before a game: the game number (empty for a game at random), the time per
// turn, "Commencer" and "Retour au sac". During one: the game and turn, the countdown, the
// totals, "Valider", "Passer" and "Arrêter", and what the last turn came to.
class DuplicatePanel : public QGroupBox {
    Q_OBJECT

public:
    explicit DuplicatePanel(QWidget* parent = nullptr);

    QLabel *Lbl_numero, *Lbl_temps;
    QLineEdit* Edit_numero;
    QComboBox* Combo_temps;
    QPushButton *btn_commencer, *btn_retour;
    QLabel *lbl_tour, *lbl_chrono, *lbl_totaux;
    QPushButton *btn_valider, *btn_passer, *btn_arreter;
    ElidedLabel* lbl_resultat;

    void setLanguage(Language language);
    // The controls of a game being played, or those that set one up.
    void showPlaying(bool playing);
    bool playingShown() const { return playing_; }

    // The time per turn chosen, in minutes; 0 for no limit.
    int minutes() const;
    // Chooses `minutes` when it is one of the choices, else 3.
    void setMinutes(int minutes);

    // The time left, as "2:05"; none shown without a limit.
    void showCountdown(int secondsLeft, bool limited);

signals:
    void startClicked();
    void backClicked();
    void submitClicked();
    void passClicked();
    void stopClicked();
    // The time per turn was changed by the player.
    void minutesChanged(int minutes);

private:
    Language language_ = Language::French;
    bool playing_ = false;
};

}  // namespace motrane
