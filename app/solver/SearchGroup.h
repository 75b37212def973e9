#pragma once

#include <QGroupBox>

#include "lexicon/LetterValues.h"
#include "solver/LengthChoice.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace motrane {

class UpDown;

// The group " Recherche de mots ": the four length choices with their edits and up-downs, and
// the button that starts a search or, while one runs, stops it.
class SearchGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit SearchGroup(QWidget* parent = nullptr);

    QRadioButton *rbTousLesMots, *rbMotsPlusLongs, *rbMotsDe, *rbMotsDeA;
    QLineEdit *edMotsDe, *edMotsDeA1, *edMotsDeA2;
    UpDown *udMotsDe, *udMotsDeA1, *udMotsDeA2;
    QLabel *Lbl_long, *Lbl_longA1, *Lbl_longA2;
    QPushButton* Btn_chercher;

    // The lengths to search, the edits corrected first as when they lose the focus.
    LengthChoice lengthChoice();
    // "Chercher" when idle, "Arrêter" with its hint while a search runs.
    void showSearching(bool searching, Language language);
    // Disables the six length inputs (the window does so each time it is shown).
    void disableLengthInputs();

public slots:
    void TailleMots();
    void udMotsDeChange();
    // Corrects the text of a length edit that lost the focus and moves its up-down to it.
    void edMotsDeExit(QLineEdit* edit);

signals:
    void searchClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UpDown* upDownOf(QLineEdit* edit) const;
};

}  // namespace motrane
