#pragma once

#include <QGroupBox>
#include <QColor>
#include <QString>

#include "lexicon/LetterValues.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace motrane {

class LetterEditKeys;
class WordLists;

// The word check: is the word typed in the word list? Its verdict shows whole in both languages
// for any word of up to 15 letters. The window gives it the word lists and the language and sets
// its width; its height is its own.
class WordCheckGroup : public QGroupBox {
    Q_OBJECT

public:
    WordCheckGroup(QWidget* parent, LetterEditKeys& keys);

    void setWordLists(const WordLists* lists) { lists_ = lists; }
    // The verdict's language; a language change also empties the verdict.
    void setLanguage(Language language);

    // The word of the last check, in capitals, and whether the list holds it.
    QString ch;
    bool ok = false;

    QLabel* Lbl_verif = nullptr;
    QLineEdit* Edit9 = nullptr;
    QPushButton* btnVerifier = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Lbl_rep = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* BitBtn1 = nullptr;

public slots:
    void btnVerifierClick();
    void Button5Click();
    void Edit9Change();
    void BitBtn1Click();

signals:
    // "Définition du mot": the definition of `word` is asked for.
    void definitionRequested(const QString& word);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Gives the verdict shown its colour, readable on the group's background.
    void paintVerdict();

    QColor verdictColour_;  // green or red as the verdict asks; invalid while none is shown
    const WordLists* lists_ = nullptr;
    Language language_ = Language::None;
};

}  // namespace motrane
