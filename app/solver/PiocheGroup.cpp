#include "app/solver/PiocheGroup.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/solver/OwnFont.h"
#include "app/solver/DefinitionEditKeys.h"
#include "app/solver/TileTextValidator.h"
#include "online/SearchIcon.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {

constexpr int kEditHeight = 21;

QLabel* makeLabel(QWidget* parent, const char* name, int top)
{
    auto* label = makeControl<QLabel>(parent, name, {10, top, 110, kEditHeight});
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int top, int length, TileTextValidator::Allowed allowed)
{
    auto* edit = makeControl<QLineEdit>(parent, name, {122, top, 120, kEditHeight});
    edit->setMaxLength(length);
    edit->setValidator(new TileTextValidator(allowed, edit));
    return edit;
}

}  // namespace

PiocheGroup::PiocheGroup(QWidget* parent)
    : QGroupBox(parent)
{
    Lbl_pioche = makeLabel(this, "Lbl_pioche", 22);
    // A rack: seven tiles, a space for each of at most two blanks, a full stop for a tile worth nothing.
    Edit_pioche = makeEdit(this, "Edit_pioche", 22, 7, {2, true});
    setOwnFont(Edit_pioche, fixedPitchFont(11));
    Lbl_mot = makeLabel(this, "Lbl_mot", 56);
    Edit_mot = makeEdit(this, "Edit_mot", 56, 15, {});
    Lbl_def = makeLabel(this, "Lbl_def", 88);
    Edit_def = makeControl<QLineEdit>(this, "Edit_def", {122, 88, 120, kEditHeight});
    Edit_def->setMaxLength(15);
    (new DefinitionEditKeys(Edit_def))->watch(Edit_def);
    QAction* lookUp = Edit_def->addAction(searchIcon(), QLineEdit::TrailingPosition);
    lookUp->setObjectName(QStringLiteral("Edit_defButton"));

    Edit_mot->installEventFilter(this);
    Edit_pioche->installEventFilter(this);
    connect(Edit_pioche, &QLineEdit::textChanged, this, &PiocheGroup::rackChanged);
    connect(Edit_pioche, &QLineEdit::returnPressed, this, &PiocheGroup::searchRequested);
    connect(Edit_mot, &QLineEdit::textChanged, this, &PiocheGroup::wordChanged);
    connect(Edit_def, &QLineEdit::textChanged, this, &PiocheGroup::definitionWordChanged);
    auto askDefinition = [this] { emit definitionRequested(Edit_def->text()); };
    connect(Edit_def, &QLineEdit::returnPressed, this, askDefinition);
    connect(lookUp, &QAction::triggered, this, askDefinition);
}

QString PiocheGroup::rack() const { return Edit_pioche->text(); }

void PiocheGroup::setRack(const QString& rack) { Edit_pioche->setText(rack); }

QString PiocheGroup::word() const { return Edit_mot->text(); }

void PiocheGroup::clearWordQuietly()
{
    const QSignalBlocker quiet(Edit_mot);
    Edit_mot->clear();
}

bool PiocheGroup::eventFilter(QObject* watched, QEvent* event)
{
    // Undo and redo take back and bring back the game's steps, the rack and the word among them:
    // the fields leave these keys to the window rather than undo their own text.
    if ((watched == Edit_mot || watched == Edit_pioche) && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            event->ignore();
            return true;
        }
    }
    if (watched == Edit_mot && event->type() == QEvent::KeyPress)
        return wordKey(static_cast<QKeyEvent*>(event));
    return QGroupBox::eventFilter(watched, event);
}

// True when the key is taken here rather than by the word field.
bool PiocheGroup::wordKey(QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
        emit arrowKey(-1, 0);
        return true;
    case Qt::Key_Right:
        emit arrowKey(1, 0);
        return true;
    case Qt::Key_Up:
        emit arrowKey(0, -1);
        return true;
    case Qt::Key_Down:
        emit arrowKey(0, 1);
        return true;
    case Qt::Key_Space:
        emit switchDirection();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit wordConfirmed();
        return true;
    default:
        break;
    }
    // A letter that would run off the board is refused; one that replaces a selection is not.
    const QString text = key->text();
    const bool letter = text.size() == 1 && text.at(0).isLetter();
    return letter && !Edit_mot->hasSelectedText() && Edit_mot->text().size() >= wordRoom_;
}

}  // namespace motrane
