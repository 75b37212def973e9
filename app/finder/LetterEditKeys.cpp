/*
 * Filters the key presses of the letter edits through one event filter: clipboard shortcuts are
 * carried out directly, Enter goes to a callback, and printable characters that are not letters
 * are swallowed. The free functions build these edits and keep their text in capitals.
 */
#include "app/finder/LetterEditKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "texts/NamedControl.h"

namespace motrane {

LetterEditKeys::LetterEditKeys(std::function<void(QLineEdit*)> enterPressed, QObject* parent)
    : QObject(parent), enterPressed_(std::move(enterPressed))
{
}

void LetterEditKeys::watch(QLineEdit* edit) { edit->installEventFilter(this); }

bool LetterEditKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only key presses that reach a line edit are examined. The clipboard check runs first, so
    // Ctrl+C, X and V are used up before the typing filter sees them; any key not used up goes on
    // to the edit.
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Edit9KeyDown(edit, key) || Edit9KeyPress(edit, key))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool LetterEditKeys::Edit9KeyDown(QLineEdit* edit, QKeyEvent* key)
{
    if (!(key->modifiers() & Qt::ControlModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_C:
        edit->copy();
        return true;
    case Qt::Key_X:
        edit->cut();
        return true;
    case Qt::Key_V:
        edit->paste();
        return true;
    default:
        return false;
    }
}

bool LetterEditKeys::Edit9KeyPress(QLineEdit* edit, QKeyEvent* key)
{
    // Enter is always used up, even when no callback was given, so it never reaches the edit.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (enterPressed_)
            enterPressed_(edit);
        return true;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || key->modifiers() & Qt::ControlModifier)
        return false;  // navigation and editing keys type no character
    const QChar c = typed.front();
    // Character 8 is Backspace. Only the ASCII letters pass, so accented letters, being printable,
    // are discarded below.
    if (c == QChar(8) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
        return false;
    return c.isPrint();  // control characters (Tab, Escape, Delete) keep their editing role
}

QString capitals(const QString& text)
{
    QString upper;
    upper.reserve(text.size());
    // Works on code points, so a character outside the Basic Multilingual Plane is mapped whole
    // rather than as two halves.
    for (const char32_t c : text.toUcs4()) {
        const char32_t capital = QChar::toUpper(c);
        upper += QString::fromUcs4(&capital, 1);
    }
    return upper;
}

void forceCapitals(QLineEdit* edit)
{
    // textEdited fires only for edits by the user, not for setText, so the rewrite below does not
    // trigger itself again. The cursor is put back because setText moves it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = capitals(text);
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

QLineEdit* letterEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    // The letters in a fixed-pitch bold face, whatever face the skin gives the other controls.
    edit->setStyleSheet(QStringLiteral("font-family: \"DejaVu Sans Mono\"; font-size: 11pt; font-weight: bold;"));
    forceCapitals(edit);
    return edit;
}

}  // namespace motrane
