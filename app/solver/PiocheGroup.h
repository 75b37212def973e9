#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace motrane {

// The group " Pioche et Plateau ": the rack field, the field that lays a word on the board at
// the arrow, and the definition field.
class PiocheGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit PiocheGroup(QWidget* parent = nullptr);

    QLabel *Lbl_pioche, *Lbl_mot, *Lbl_def;
    QLineEdit *Edit_pioche, *Edit_mot, *Edit_def;

    QString rack() const;
    void setRack(const QString& rack);
    QString word() const;
    // Empties the word field without laying anything.
    void clearWordQuietly();
    // How many letters the word field takes from the arrow's square to the board's edge.
    void setWordRoom(int letters) { wordRoom_ = letters; }
    int wordRoom() const { return wordRoom_; }

signals:
    // The rack text changed (typed, pasted or set).
    void rackChanged(const QString& rack);
    // Enter in the rack field.
    void searchRequested();
    // The word field's text changed.
    void wordChanged(const QString& word);
    // An arrow key in the word field: move the typing arrow one square.
    void arrowKey(int dx, int dy);
    // Space in the word field: switch the typing direction.
    void switchDirection();
    // Enter in the word field: the word typed is played as a move.
    void wordConfirmed();
    // The definition field's text changed.
    void definitionWordChanged();
    // Enter or the look-up button of the definition field.
    void definitionRequested(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool wordKey(QKeyEvent* key);

    int wordRoom_ = 8;
};

}  // namespace motrane
