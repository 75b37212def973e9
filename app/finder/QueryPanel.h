#pragma once

#include <QObject>
#include <QString>

#include "finder/FinderQuery.h"
#include "lexicon/LetterValues.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace motrane {

class LetterEditKeys;
class UpDown;

// The word finder's query panel: the rack, the two imposed letters, the sequence and the length
// groups, the search button and the summary grid. It owns these controls under their names and
// keeps them to their rules (ranges, shown and hidden positions, summaries); the window places the
// groups, each of which keeps the fixed size it is given here, and reads the query from the panel.
class QueryPanel : public QObject {
    Q_OBJECT

public:
    // Creates the controls as children of `parent`; the letter edits get their keys from `keys`.
    QueryPanel(QWidget* parent, LetterEditKeys& keys);

    // The query the controls describe, every text in capitals. An empty (or too small) position or
    // length field reads as its field's minimum.
    FinderQuery query(Language language) const;
    // No rack letter and no joker: the search has nothing to start from.
    bool isEmpty() const;
    // Disabled while a search runs.
    void setGroupsEnabled(bool enabled);
    // The summaries' language: writes the grid's labels, row 0 and row 4; rows 1 to 3 keep theirs.
    void retranslate(Language language);

    // Rack.
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Lbl_lettres = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Lbl_jok = nullptr;
    QLineEdit* Edit3 = nullptr;
    UpDown* UpDown_jok = nullptr;
    QPushButton* Button3 = nullptr;

    // Imposed letters.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Lbl_let1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Lbl_pos1 = nullptr;
    QLineEdit* Edit5 = nullptr;
    UpDown* UpDown_let1 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QPushButton* Button6 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Lbl_let2 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Lbl_pos2 = nullptr;
    QLineEdit* Edit7 = nullptr;
    UpDown* UpDown_let2 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QPushButton* Button7 = nullptr;

    // Sequence.
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Lbl_seq = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLabel* Lbl_posseq = nullptr;
    QLineEdit* Edit10 = nullptr;
    UpDown* UpDown_seq = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton11 = nullptr;
    QPushButton* Button8 = nullptr;

    // Length.
    QGroupBox* GroupBox5 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* rbMotsPlusLongs = nullptr;
    QRadioButton* RbMotsDe = nullptr;
    QLineEdit* edMotsDe = nullptr;
    UpDown* UpDown_long = nullptr;
    QLabel* Lbl_long = nullptr;

    QPushButton* btnLancerRech = nullptr;
    QTableWidget* StringGrid1 = nullptr;  // the query in five lines, shown in the compact layout

    // The text a number field had before the key being typed.
    QString old_pos;

public slots:
    void UpDown_jokChange();
    void UpDown_let1Change();
    void UpDown_let2Change();
    void UpDown_seqChange();
    void UpDown_longChange();
    void Button3Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void RadioButton4Click();
    void RadioButton1Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton10Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton11Click();
    void RadioButton3Click();
    void rbMotsPlusLongsClick();
    void RbMotsDeClick();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit10Change();
    void edMotsDeChange();
    void Edit5Exit();
    void Edit7Exit();
    void Edit10Exit();
    void edMotsDeExit();
    void edMotsDeEnter();

public:
    // The number fields' key filter (true: the key is discarded) and range rule.
    bool Edit5KeyPress(QKeyEvent* key);
    bool Edit7KeyPress(QKeyEvent* key);
    bool Edit10KeyPress(QKeyEvent* key);
    bool edMotsDeKeyPress(QKeyEvent* key);
    void Edit5KeyUp();
    void Edit7KeyUp();
    void Edit10KeyUp();
    void edMotsDeKeyUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct NumberField {
        QLineEdit* edit;
        UpDown* upDown;
        int minimum;
    };

    void buildRack(QWidget* parent, LetterEditKeys& keys);
    void buildLetterGroups(QWidget* parent, LetterEditKeys& keys);
    void buildSequence(QWidget* parent, LetterEditKeys& keys);
    void buildLength(QWidget* parent);
    void connectHandlers();

    bool numberKeyPress(QKeyEvent* key, const NumberField& field);
    void numberKeyUp(const NumberField& field);
    void numberExit(const NumberField& field);
    NumberField field(QLineEdit* edit) const;
    void showPosition(QWidget* label, QWidget* edit, QWidget* upDown, bool shown);
    // A place chosen for the letter or sequence of summary row `row` (1..3).
    void placeChosen(int row, bool positioned);
    void lengthChosen();
    void writeRow(int row, const QString& text);
    void refreshLetterRow(int row);
    Placement placement(int row) const;

    Language language_ = Language::None;
};

}  // namespace motrane
