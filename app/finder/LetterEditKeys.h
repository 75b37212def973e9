#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace motrane {

// The key handling shared by the five letter edits (rack, imposed letters, sequence, word check):
// only letters and Backspace can be typed, Ctrl+C / X / V copy, cut and paste (the paste is not
// filtered), and Enter is handed to `enterPressed`.
class LetterEditKeys : public QObject {
    Q_OBJECT

public:
    explicit LetterEditKeys(std::function<void(QLineEdit*)> enterPressed, QObject* parent = nullptr);

    // Starts filtering the keys of `edit`.
    void watch(QLineEdit* edit);

    // The clipboard keys; true when the key is used up.
    static bool Edit9KeyDown(QLineEdit* edit, QKeyEvent* key);
    // The key filter; true when the key is used up (Enter, or a character that may not be typed).
    bool Edit9KeyPress(QLineEdit* edit, QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QLineEdit*)> enterPressed_;
};

// `text` in capitals, one character at a time (simple case mapping: a character never turns into two).
QString capitals(const QString& text);

// Shows and keeps the text of `edit` in capitals as it is typed or pasted.
void forceCapitals(QLineEdit* edit);

// A one-line edit in the fixed-pitch bold font of the letter edits, in capitals.
QLineEdit* letterEdit(QWidget* parent, const char* name, int maxLength);

}  // namespace motrane
