#pragma once

#include <QWidget>

#include "lexicon/LetterValues.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// The download window: progress of the installer's download and the button that runs it.
class TFormTele : public QWidget {
    Q_OBJECT

public:
    explicit TFormTele(QWidget* parent = nullptr);

    // Writes the window's texts in `language`.
    void retranslate(motrane::Language language);

    QGroupBox* GroupBoxTele;
    QLabel* LblTaille;
    QLabel* LblDelai;
    QLabel* LblTempsRestant;
    QProgressBar* GaugeTele;
    QPushButton* BtnTele;
    QStatusBar* StatusBar;
    QLabel* StatusPanel;
};
