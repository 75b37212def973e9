/*
 * Builds the search group: four radio choices of word length, three length edits each paired with
 * an up-down, and the search button, which only emits searchClicked for others to act on. Clicking
 * a choice enables just the inputs it uses (TailleMots), and stepping an up-down writes its number
 * into its edit. When an edit loses the focus, or lengthChoice is read, the text goes through
 * correctedLength and the up-down moves to the result, so edit and up-down agree before the choice
 * is built. showSearching swaps the button's caption and hint between the stop texts and the
 * window's own texts for Btn_chercher.
 */
#include "app/solver/SearchGroup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "app/UpDown.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

// Both heights also place the button: its top is 88 + 21 - 25 = 84, so its bottom at 109 meets the
// bottom of the range edits.
constexpr int kEditHeight = 21;
constexpr int kButtonHeight = 25;

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = makeControl<QLabel>(parent, name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The corrected length for a length edit's text: empty gives 2, numbers are kept within 2..15,
// and a text that is no number keeps the length shown before (`previous`).
int correctedLength(const QString& text, int previous)
{
    // Spaces anywhere are dropped, so " 1 2 " is read as "12" rather than failing as a number.
    const QString digits = text.simplified().remove(QLatin1Char(' '));
    if (digits.isEmpty())
        return 2;
    bool number = false;
    const int value = digits.toInt(&number);
    // A text such as "abc" keeps what the up-down showed before, since the caller passes its
    // position as `previous`.
    if (!number)
        return previous;
    // Clamped to the up-downs' own 2..15 range: "20" gives 15, "0" or "-3" gives 2, "9" stays 9.
    return value >= 16 ? 15 : value <= 1 ? 2 : value;
}

}  // namespace

SearchGroup::SearchGroup(QWidget* parent)
    : QGroupBox(parent)
{
    rbTousLesMots = makeControl<QRadioButton>(this, "rbTousLesMots", {10, 20, 220, 19});
    rbMotsPlusLongs = makeControl<QRadioButton>(this, "rbMotsPlusLongs", {10, 43, 220, 19});
    rbMotsDe = makeControl<QRadioButton>(this, "rbMotsDe", {10, 66, 72, 19});
    rbMotsDeA = makeControl<QRadioButton>(this, "rbMotsDeA", {10, 89, 72, 19});
    // All words is the starting choice, so the TailleMots call at the end of the constructor
    // leaves every length input disabled.
    rbTousLesMots->setChecked(true);

    // Each edit and its up-down are centred on their radio button's row.
    edMotsDe = makeNumberEdit(this, "edMotsDe", {84, 65, 24, kEditHeight}, 7);
    // The up-down's bounds 2..15 are those correctedLength clamps to, so a corrected text can
    // always be taken by setPosition.
    udMotsDe = makeUpDownBeside(edMotsDe, "udMotsDe", 2, 15, 7);
    Lbl_long = makeLabel(this, "Lbl_long", {128, 65, 60, kEditHeight});
    edMotsDeA1 = makeNumberEdit(this, "edMotsDeA1", {84, 88, 24, kEditHeight}, 2);
    udMotsDeA1 = makeUpDownBeside(edMotsDeA1, "udMotsDeA1", 2, 15, 2);
    Lbl_longA1 = makeLabel(this, "Lbl_longA1", {127, 88, 18, kEditHeight});
    Lbl_longA1->setAlignment(Qt::AlignCenter);
    edMotsDeA2 = makeNumberEdit(this, "edMotsDeA2", {146, 88, 24, kEditHeight}, 7);
    udMotsDeA2 = makeUpDownBeside(edMotsDeA2, "udMotsDeA2", 2, 15, 7);
    Lbl_longA2 = makeLabel(this, "Lbl_longA2", {190, 88, 50, kEditHeight});
    // The button's bottom lines up with the range edits.
    Btn_chercher = makeControl<QPushButton>(this, "Btn_chercher",
                                            {244, 88 + kEditHeight - kButtonHeight, 76, kButtonHeight});
    // Marked as the default button without becoming one merely by taking the focus.
    Btn_chercher->setAutoDefault(false);
    Btn_chercher->setDefault(true);

    // The single length takes digits only; the two ends of a range are corrected when left.
    edMotsDe->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edMotsDe));
    // The filter routes each edit's FocusOut to edMotsDeExit through eventFilter below.
    for (QLineEdit* edit : {edMotsDe, edMotsDeA1, edMotsDeA2})
        edit->installEventFilter(this);
    for (QRadioButton* choice : {rbTousLesMots, rbMotsPlusLongs, rbMotsDe, rbMotsDeA})
        connect(choice, &QRadioButton::clicked, this, &SearchGroup::TailleMots);
    for (UpDown* upDown : {udMotsDe, udMotsDeA1, udMotsDeA2})
        connect(upDown, &UpDown::positionChanged, this, &SearchGroup::udMotsDeChange);
    connect(Btn_chercher, &QPushButton::clicked, this, &SearchGroup::searchClicked);
    TailleMots();
}

LengthChoice SearchGroup::lengthChoice()
{
    // All three edits are corrected, disabled ones too, so a text like "30" still being typed
    // becomes 15 before the up-downs are read.
    for (QLineEdit* edit : {edMotsDe, edMotsDeA1, edMotsDeA2})
        edMotsDeExit(edit);
    if (rbMotsPlusLongs->isChecked())
        return LengthChoice::longest();
    if (rbMotsDe->isChecked())
        return LengthChoice::exactly(udMotsDe->position());
    if (rbMotsDeA->isChecked())
        return LengthChoice::range(udMotsDeA1->position(), udMotsDeA2->position());
    return LengthChoice::all();
}

void SearchGroup::showSearching(bool searching, Language language)
{
    if (searching) {
        Btn_chercher->setText(QString::fromUtf8(solverMessage(SolverMessage::StopCaption, language)));
        Btn_chercher->setToolTip(QString::fromUtf8(solverMessage(SolverMessage::StopHint, language)));
        return;
    }
    // Idle texts are the control's ordinary caption and hint from the window's text table, not
    // solver messages.
    const auto texts = solverWindowTexts();
    Btn_chercher->setText(QString::fromUtf8(textOf(texts, "Btn_chercher", ControlText::Kind::Caption, language)));
    Btn_chercher->setToolTip(QString::fromUtf8(textOf(texts, "Btn_chercher", ControlText::Kind::Hint, language)));
}

void SearchGroup::disableLengthInputs()
{
    // The type is spelled out because the braces mix QLineEdit and UpDown pointers, from which no
    // single element type can be deduced.
    for (QWidget* input : std::initializer_list<QWidget*>{edMotsDe, udMotsDe, edMotsDeA1, udMotsDeA1, edMotsDeA2, udMotsDeA2})
        input->setEnabled(false);
}

void SearchGroup::TailleMots()
{
    const bool one = rbMotsDe->isChecked();
    const bool range = rbMotsDeA->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{edMotsDe, udMotsDe})
        input->setEnabled(one);
    for (QWidget* input : std::initializer_list<QWidget*>{edMotsDeA1, udMotsDeA1, edMotsDeA2, udMotsDeA2})
        input->setEnabled(range);
}

void SearchGroup::udMotsDeChange()
{
    // sender() is null when this is called directly rather than through the signal; then nothing
    // is changed.
    auto* upDown = qobject_cast<UpDown*>(sender());
    if (!upDown)
        return;
    // Any up-down other than the first two is taken as udMotsDeA2.
    QLineEdit* edit = upDown == udMotsDe ? edMotsDe : upDown == udMotsDeA1 ? edMotsDeA1 : edMotsDeA2;
    edit->setText(QString::number(upDown->position()));
}

void SearchGroup::edMotsDeExit(QLineEdit* edit)
{
    UpDown* upDown = upDownOf(edit);
    // The up-down's current position is the fallback for text that is no number.
    const int length = correctedLength(edit->text(), upDown->position());
    edit->setText(QString::number(length));
    upDown->setPosition(length);
}

UpDown* SearchGroup::upDownOf(QLineEdit* edit) const
{
    // Any edit other than the first two is mapped to udMotsDeA2.
    return edit == edMotsDe ? udMotsDe : edit == edMotsDeA1 ? udMotsDeA1 : udMotsDeA2;
}

bool SearchGroup::eventFilter(QObject* watched, QEvent* event)
{
    // Only the focus leaving is acted on; the event is still passed on, never consumed here.
    if (event->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edMotsDeExit(edit);
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace motrane
