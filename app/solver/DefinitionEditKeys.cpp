/*
 * Filters the keys typed into line edits, dropping printable characters other than ASCII letters,
 * space and full stop.
 */
#include "app/solver/DefinitionEditKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/finder/LetterEditKeys.h"

namespace motrane {

namespace {

bool mayBeTyped(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           c == QLatin1Char(' ') || c == QLatin1Char('.');
}

}  // namespace

void DefinitionEditKeys::watch(QLineEdit* edit)
{
    edit->installEventFilter(this);
    forceCapitals(edit);
}

bool DefinitionEditKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Other objects and other event types go straight to the base filter.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Shortcuts (Ctrl+V among them) and keys that type no character are not filtered.
        if (!typed.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const QChar c = typed.front();
            // Only the first character of the key's text is checked. Non-printable ones, such as
            // Backspace, pass, and returning true discards the key.
            if (c.isPrint() && !mayBeTyped(c))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace motrane
