/*
 * Builds the finder's query controls under their object names and wires them so that each edit,
 * choice, up-down and erase button keeps its summary row and its position controls in step.
 * Construction creates the groups first and connects the handlers last, so the choices checked
 * while building run no handler, and the builders set the matching hidden or disabled state
 * themselves. The four number edits are guarded twice: a validator refuses bad text outright, and
 * the panel's event filter drops non-digit keys, undoes out-of-range values on key release and
 * refills an emptied field when it loses focus.
 */
#include "app/finder/QueryPanel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QValidator>

#include "app/UpDown.h"
#include "app/finder/LetterEditKeys.h"
#include "finder/QueryText.h"
#include "texts/FinderTexts.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {

// Widths of the query column and of the two letter groups side by side in it.
constexpr int kColumnWidth = 432;
constexpr int kLetterGroupWidth = 213;
constexpr int kEditHeight = 26;
constexpr int kButtonHeight = 26;

// Typed or pasted text a number field accepts: up to two digits worth at most 15; anything else
// leaves the field as it was.
class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Runs on every change, typed or pasted: Invalid makes the line edit refuse the change, so the
    // text stays as it was. Empty is Acceptable so the field can be cleared while typing;
    // numberExit refills it later. Example: "7" and "15" pass, while "16" and "123" are refused;
    // "05" passes here and is cut to "5" on key release.
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Acceptable;
        if (input.size() > 2)
            return Invalid;
        for (const QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        return input.toInt() <= 15 ? Acceptable : Invalid;
    }
};

// A position or length edit: digits only, at most 15.
QLineEdit* numberEdit(QWidget* parent, const char* name, const QRect& geometry, int value)
{
    // The validator is parented to the edit, so it is deleted along with the edit.
    QLineEdit* edit = makeNumberEdit(parent, name, geometry, value);
    edit->setValidator(new NumberValidator(edit));
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* b = makeControl<QPushButton>(parent, name, geometry);
    // Only the search button is made auto-default; every other button is built without it.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* group(QWidget* parent, const char* name, int width, int height)
{
    auto* box = named(new QGroupBox(parent), name);
    box->setFixedSize(width, height);
    return box;
}

int fieldValue(const QLineEdit* edit, int minimum)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    // Empty, non-numeric or too small text reads as the minimum. Example: with minimum 1, both ""
    // and "0" give 1, while "12" gives 12.
    return ok && value >= minimum ? value : minimum;
}

}  // namespace

QueryPanel::QueryPanel(QWidget* parent, LetterEditKeys& keys) : QObject(parent)
{
    setObjectName(QStringLiteral("QueryPanel"));
    buildRack(parent, keys);
    buildLetterGroups(parent, keys);
    buildSequence(parent, keys);
    buildLength(parent);

    btnLancerRech = button(parent, "btnLancerRech", QRect(0, 0, 150, 25));
    btnLancerRech->setFixedSize(150, 25);
    btnLancerRech->setAutoDefault(true);  // Enter on the button, once a letter edit gave it the focus, starts the search

    // Five summary rows by three columns. Every cell gets an item here, so writeRow and
    // retranslate can fetch item(row, column) without checking for null; column 0 holds the labels
    // and column 1 the summaries.
    StringGrid1 = named(new QTableWidget(5, 3, parent), "StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setColumnWidth(0, 200);
    StringGrid1->setColumnWidth(1, 200);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            StringGrid1->setItem(row, column, new QTableWidgetItem);
    StringGrid1->hide();

    // Connected last, so the setChecked and setText calls made while building run no handler.
    connectHandlers();
}

void QueryPanel::buildRack(QWidget* parent, LetterEditKeys& keys)
{
    GroupBox3 = group(parent, "GroupBox3", kColumnWidth, 57);
    Lbl_lettres = makeControl<QLabel>(GroupBox3, "Lbl_lettres", {8, 24, 96, 22});
    Edit2 = letterEdit(GroupBox3, "Edit2", 15);
    Edit2->setGeometry(106, 22, 154, kEditHeight);
    Lbl_jok = makeControl<QLabel>(GroupBox3, "Lbl_jok", {268, 24, 42, 22});
    // The joker count is shown but not typed: the edit is read-only and is changed only by
    // UpDown_jokChange and Button3Click.
    Edit3 = makeControl<QLineEdit>(GroupBox3, "Edit3", {312, 22, 24, kEditHeight});
    Edit3->setReadOnly(true);
    Edit3->setMaxLength(1);
    Edit3->setAlignment(Qt::AlignCenter);
    Edit3->setText(QStringLiteral("0"));
    UpDown_jok = makeUpDownBeside(Edit3, "UpDown_jok", 0, 2, 0);
    Button3 = button(GroupBox3, "Button3", {kColumnWidth - 8 - 62, 22, 62, kButtonHeight});
    // Only the rack letters go through the letter key filter here; the joker edit is read-only.
    keys.watch(Edit2);
}

void QueryPanel::buildLetterGroups(QWidget* parent, LetterEditKeys& keys)
{
    // Holds references to the member pointers, so assigning through g.box and the others fills the
    // members of GroupBox1 or GroupBox2, and one loop builds both groups in the same way.
    struct LetterGroup {
        QGroupBox*& box; const char* boxName;
        QLabel*& letterLabel; const char* letterLabelName; QLineEdit*& letter; const char* letterName;
        QLabel*& posLabel; const char* posLabelName; QLineEdit*& pos; const char* posName;
        UpDown*& arrows; const char* arrowsName;
        QRadioButton*& anywhere; const char* anywhereName; QRadioButton*& fromStart; const char* fromStartName;
        QRadioButton*& fromEnd; const char* fromEndName; QPushButton*& erase; const char* eraseName;
    };
    LetterGroup groups[] = {
        {GroupBox1, "GroupBox1", Lbl_let1, "Lbl_let1", Edit4, "Edit4", Lbl_pos1, "Lbl_pos1", Edit5, "Edit5",
         UpDown_let1, "UpDown_let1", RadioButton4, "RadioButton4", RadioButton1, "RadioButton1", RadioButton5,
         "RadioButton5", Button6, "Button6"},
        {GroupBox2, "GroupBox2", Lbl_let2, "Lbl_let2", Edit6, "Edit6", Lbl_pos2, "Lbl_pos2", Edit7, "Edit7",
         UpDown_let2, "UpDown_let2", RadioButton6, "RadioButton6", RadioButton10, "RadioButton10", RadioButton7,
         "RadioButton7", Button7, "Button7"},
    };
    for (LetterGroup& g : groups) {
        g.box = group(parent, g.boxName, kLetterGroupWidth, 108);
        g.letterLabel = makeControl<QLabel>(g.box, g.letterLabelName, {8, 24, 46, 22});
        g.letter = letterEdit(g.box, g.letterName, 1);
        g.letter->setGeometry(56, 22, 30, kEditHeight);
        g.letter->setAlignment(Qt::AlignCenter);
        keys.watch(g.letter);
        // Laid out from the group's right edge: the position edit starts at 213 - 8 - 15 - 30 =
        // 160, and its label 54 further left, at 106, leaving 15 pixels between the edit and the
        // 8-pixel margin.
        g.posLabel = makeControl<QLabel>(g.box, g.posLabelName, {kLetterGroupWidth - 8 - 15 - 30 - 54, 24, 52, 22});
        g.pos = numberEdit(g.box, g.posName, {kLetterGroupWidth - 8 - 15 - 30, 22, 30, kEditHeight}, 1);
        g.arrows = makeUpDownBeside(g.pos, g.arrowsName, 1, 15, 1);
        // Hidden from the start to match the Anywhere choice checked below, since no handler is
        // connected yet to hide it.
        showPosition(g.posLabel, g.pos, g.arrows, false);
        g.anywhere = makeControl<QRadioButton>(g.box, g.anywhereName, {8, 52, 124, 17});
        g.anywhere->setChecked(true);
        g.fromStart = makeControl<QRadioButton>(g.box, g.fromStartName, {8, 69, 124, 17});
        g.fromEnd = makeControl<QRadioButton>(g.box, g.fromEndName, {8, 86, 124, 17});
        g.erase = button(g.box, g.eraseName, {kLetterGroupWidth - 8 - 62, 74, 62, kButtonHeight});
    }
}

void QueryPanel::buildSequence(QWidget* parent, LetterEditKeys& keys)
{
    GroupBox4 = group(parent, "GroupBox4", kColumnWidth, 90);
    Lbl_seq = makeControl<QLabel>(GroupBox4, "Lbl_seq", {8, 24, 64, 22});
    Edit8 = letterEdit(GroupBox4, "Edit8", 15);
    Edit8->setGeometry(74, 22, 152, kEditHeight);
    keys.watch(Edit8);
    Lbl_posseq = makeControl<QLabel>(GroupBox4, "Lbl_posseq", {8, 56, 50, 22});
    Edit10 = numberEdit(GroupBox4, "Edit10", {60, 54, 30, kEditHeight}, 1);
    UpDown_seq = makeUpDownBeside(Edit10, "UpDown_seq", 1, 15, 1);
    showPosition(Lbl_posseq, Edit10, UpDown_seq, false);
    Button8 = button(GroupBox4, "Button8", {226 - 62, 54, 62, kButtonHeight});
    // The choices stand in a column right of the edit, 17 apart.
    constexpr int choicesLeft = 232;
    // Each choice spans from x = 232 to 8 pixels short of the column's right edge.
    RadioButton8 = makeControl<QRadioButton>(GroupBox4, "RadioButton8", {choicesLeft, 21, kColumnWidth - 8 - choicesLeft, 17});
    RadioButton8->setChecked(true);
    RadioButton9 = makeControl<QRadioButton>(GroupBox4, "RadioButton9", {choicesLeft, 38, kColumnWidth - 8 - choicesLeft, 17});
    RadioButton11 = makeControl<QRadioButton>(GroupBox4, "RadioButton11", {choicesLeft, 55, kColumnWidth - 8 - choicesLeft, 17});
}

void QueryPanel::buildLength(QWidget* parent)
{
    GroupBox5 = group(parent, "GroupBox5", kColumnWidth, 54);
    RadioButton3 = makeControl<QRadioButton>(GroupBox5, "RadioButton3", {8, 24, 114, 20});
    RadioButton3->setChecked(true);
    rbMotsPlusLongs = makeControl<QRadioButton>(GroupBox5, "rbMotsPlusLongs", {128, 24, 150, 20});
    RbMotsDe = makeControl<QRadioButton>(GroupBox5, "RbMotsDe", {286, 24, 18, 20});
    edMotsDe = numberEdit(GroupBox5, "edMotsDe", {306, 21, 30, kEditHeight}, 2);
    UpDown_long = makeUpDownBeside(edMotsDe, "UpDown_long", 2, 15, 2);
    Lbl_long = makeControl<QLabel>(GroupBox5, "Lbl_long", {355, 24, 60, 20});
    // Disabled to match RadioButton3 (all lengths) being checked; once the handlers are connected,
    // lengthChosen keeps them in step.
    edMotsDe->setEnabled(false);
    UpDown_long->setEnabled(false);
}

void QueryPanel::connectHandlers()
{
    connect(UpDown_jok, &UpDown::positionChanged, this, &QueryPanel::UpDown_jokChange);
    connect(UpDown_let1, &UpDown::positionChanged, this, &QueryPanel::UpDown_let1Change);
    connect(UpDown_let2, &UpDown::positionChanged, this, &QueryPanel::UpDown_let2Change);
    connect(UpDown_seq, &UpDown::positionChanged, this, &QueryPanel::UpDown_seqChange);
    connect(UpDown_long, &UpDown::positionChanged, this, &QueryPanel::UpDown_longChange);
    connect(Button3, &QPushButton::clicked, this, &QueryPanel::Button3Click);
    connect(Button6, &QPushButton::clicked, this, &QueryPanel::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &QueryPanel::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &QueryPanel::Button8Click);

    // A choice runs its handler whenever it becomes selected, by a click or by the program.
    const std::pair<QRadioButton*, void (QueryPanel::*)()> choices[] = {
        {RadioButton4, &QueryPanel::RadioButton4Click},   {RadioButton1, &QueryPanel::RadioButton1Click},
        {RadioButton5, &QueryPanel::RadioButton5Click},   {RadioButton6, &QueryPanel::RadioButton6Click},
        {RadioButton10, &QueryPanel::RadioButton10Click}, {RadioButton7, &QueryPanel::RadioButton7Click},
        {RadioButton8, &QueryPanel::RadioButton8Click},   {RadioButton9, &QueryPanel::RadioButton9Click},
        {RadioButton11, &QueryPanel::RadioButton11Click}, {RadioButton3, &QueryPanel::RadioButton3Click},
        {rbMotsPlusLongs, &QueryPanel::rbMotsPlusLongsClick}, {RbMotsDe, &QueryPanel::RbMotsDeClick},
    };
    for (const auto& [choice, handler] : choices) {
        // toggled fires both for the button leaving the selection and for the one entering it;
        // only the newly selected one runs its handler. The init-capture copies the member pointer
        // into the lambda, since a structured binding cannot be captured by name before C++20.
        connect(choice, &QRadioButton::toggled, this, [this, handler = handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
    }

    // textChanged also fires for setText, so the up-downs, the erase buttons and the program's own
    // writes refresh the summaries as well.
    connect(Edit2, &QLineEdit::textChanged, this, &QueryPanel::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &QueryPanel::Edit3Change);
    connect(Edit4, &QLineEdit::textChanged, this, &QueryPanel::Edit4Change);
    connect(Edit5, &QLineEdit::textChanged, this, &QueryPanel::Edit5Change);
    connect(Edit6, &QLineEdit::textChanged, this, &QueryPanel::Edit6Change);
    connect(Edit7, &QLineEdit::textChanged, this, &QueryPanel::Edit7Change);
    connect(Edit8, &QLineEdit::textChanged, this, &QueryPanel::Edit8Change);
    connect(Edit10, &QLineEdit::textChanged, this, &QueryPanel::Edit10Change);
    connect(edMotsDe, &QLineEdit::textChanged, this, &QueryPanel::edMotsDeChange);
    // Only these four edits get the panel's event filter; eventFilter treats any edit that is not
    // Edit5, Edit7 or Edit10 as edMotsDe.
    for (QLineEdit* number : {Edit5, Edit7, Edit10, edMotsDe})
        number->installEventFilter(this);
}

// ---------------------------------------------------------------- reading the query

FinderQuery QueryPanel::query(Language language) const
{
    // Each letter edit's text goes to searchLetters as UTF-8.
    auto letters = [](const QLineEdit* edit) { return searchLetters(edit->text().toUtf8().toStdString()); };
    FinderQuery q;
    q.rack = letters(Edit2);
    q.jokers = fieldValue(Edit3, 0);
    // Each row pairs its letters with its checked placement and its position, and the position is
    // read even while Anywhere hides it.
    q.letter1 = {letters(Edit4), placement(1), fieldValue(Edit5, 1)};
    q.letter2 = {letters(Edit6), placement(2), fieldValue(Edit7, 1)};
    q.sequence = {letters(Edit8), placement(3), fieldValue(Edit10, 1)};
    // Exactly is the fallback whenever neither of the other two length choices is checked.
    q.lengthMode = RadioButton3->isChecked()       ? LengthMode::All
                   : rbMotsPlusLongs->isChecked() ? LengthMode::Longest
                                                  : LengthMode::Exactly;
    // The length is read whatever the mode; an empty edMotsDe gives 2.
    q.length = fieldValue(edMotsDe, 2);
    q.language = language;
    return q;
}

// The joker edit holds "0" when no joker is asked for, as construction and Button3Click leave it.
bool QueryPanel::isEmpty() const { return Edit2->text().isEmpty() && Edit3->text() == QLatin1String("0"); }

Placement QueryPanel::placement(int row) const
{
    // Any row other than 1 and 2 reads the sequence's choices. Anywhere is the result when neither
    // of the other two choices is checked.
    const QRadioButton* fromStart = row == 1 ? RadioButton1 : row == 2 ? RadioButton10 : RadioButton9;
    const QRadioButton* fromEnd = row == 1 ? RadioButton5 : row == 2 ? RadioButton7 : RadioButton11;
    return fromStart->isChecked() ? Placement::FromStart : fromEnd->isChecked() ? Placement::FromEnd : Placement::Anywhere;
}

void QueryPanel::setGroupsEnabled(bool enabled)
{
    for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        box->setEnabled(enabled);
}

// ---------------------------------------------------------------- summaries

void QueryPanel::retranslate(Language language)
{
    // Language::None leaves the stored language and every text unchanged.
    if (language == Language::None)
        return;
    language_ = language;
    for (int row = 0; row < 5; ++row)
        StringGrid1->item(row, 0)->setText(finderText::summaryLabel(row, language));
    // Reruns the handler of the checked length choice, so row 4 is rewritten in the new language
    // and the length field's enabled state is applied again.
    if (RadioButton3->isChecked())
        RadioButton3Click();
    else if (rbMotsPlusLongs->isChecked())
        rbMotsPlusLongsClick();
    else
        RbMotsDeClick();
    Edit3Change();
}

void QueryPanel::writeRow(int row, const QString& text) { StringGrid1->item(row, 1)->setText(text); }

void QueryPanel::refreshLetterRow(int row)
{
    // Rows 1 and 2 are the imposed letters and any other row is the sequence. The summary gets the
    // texts as they stand, the position included even while it is hidden.
    const QLineEdit* letters = row == 1 ? Edit4 : row == 2 ? Edit6 : Edit8;
    const QLineEdit* position = row == 1 ? Edit5 : row == 2 ? Edit7 : Edit10;
    const Placement where = placement(row);
    const auto place = where == Placement::FromStart ? finderText::Place::FromStart
                       : where == Placement::FromEnd ? finderText::Place::FromEnd
                                                     : finderText::Place::Anywhere;
    writeRow(row, finderText::placeSummary(letters->text(), place, position->text(), language_));
}

// The rack summary uses both the letters and the joker count, so a change to either edit rewrites
// row 0.
void QueryPanel::Edit2Change() { Edit3Change(); }
// toInt gives 0 for text that is not a number.
void QueryPanel::Edit3Change() { writeRow(0, finderText::rackSummary(Edit2->text(), Edit3->text().toInt(), language_)); }
void QueryPanel::Edit4Change() { refreshLetterRow(1); }
void QueryPanel::Edit5Change() { refreshLetterRow(1); }
void QueryPanel::Edit6Change() { refreshLetterRow(2); }
void QueryPanel::Edit7Change() { refreshLetterRow(2); }
void QueryPanel::Edit8Change() { refreshLetterRow(3); }
void QueryPanel::Edit10Change() { refreshLetterRow(3); }
void QueryPanel::edMotsDeChange() { writeRow(4, finderText::wordsOfSummary(edMotsDe->text(), language_)); }

// ---------------------------------------------------------------- up-downs and "Effacer"

void QueryPanel::UpDown_jokChange() { Edit3->setText(QString::number(UpDown_jok->position())); }
void QueryPanel::UpDown_let1Change() { Edit5->setText(QString::number(UpDown_let1->position())); }
void QueryPanel::UpDown_let2Change() { Edit7->setText(QString::number(UpDown_let2->position())); }
void QueryPanel::UpDown_seqChange() { Edit10->setText(QString::number(UpDown_seq->position())); }

void QueryPanel::UpDown_longChange()
{
    edMotsDe->setText(QString::number(UpDown_long->position()));
    // Checking RbMotsDe runs RbMotsDeClick through toggled when it was not already selected.
    RbMotsDe->setChecked(true);
}

void QueryPanel::Button3Click()
{
    // Clearing the rack rewrites row 0 through textChanged. The joker text is set here as well as
    // the up-down's position.
    Edit2->clear();
    Edit2->setFocus();
    UpDown_jok->setPosition(0);
    Edit3->setText(QStringLiteral("0"));
}

void QueryPanel::Button6Click()
{
    // Resets the letter, its position to 1 and the placement to Anywhere. Checking RadioButton4
    // runs RadioButton4Click, which hides the position controls and rewrites row 1.
    Edit4->clear();
    Edit5->setText(QStringLiteral("1"));
    RadioButton4->setChecked(true);
    Edit4->setFocus();
    UpDown_let1->setPosition(1);
}

void QueryPanel::Button7Click()
{
    Edit6->clear();
    Edit7->setText(QStringLiteral("1"));
    RadioButton6->setChecked(true);
    Edit6->setFocus();
    UpDown_let2->setPosition(1);
}

void QueryPanel::Button8Click()
{
    // The same reset for the sequence: no letters, placement Anywhere, position 1.
    Edit8->clear();
    RadioButton8->setChecked(true);
    Edit8->setFocus();
    UpDown_seq->setPosition(1);
    Edit10->setText(QStringLiteral("1"));
}

// ---------------------------------------------------------------- choices

void QueryPanel::showPosition(QWidget* label, QWidget* edit, QWidget* upDown, bool shown)
{
    for (QWidget* w : {label, edit, upDown})
        w->setVisible(shown);
}

void QueryPanel::placeChosen(int row, bool positioned)
{
    if (row == 1)
        showPosition(Lbl_pos1, Edit5, UpDown_let1, positioned);
    else if (row == 2)
        showPosition(Lbl_pos2, Edit7, UpDown_let2, positioned);
    else
        showPosition(Lbl_posseq, Edit10, UpDown_seq, positioned);
    // The summary is rewritten for every place choice, since its text depends on the placement.
    refreshLetterRow(row);
}

void QueryPanel::RadioButton4Click() { placeChosen(1, false); }
void QueryPanel::RadioButton1Click() { placeChosen(1, true); }
// Both positioned choices show the position controls; only the Anywhere choice hides them.
void QueryPanel::RadioButton5Click() { placeChosen(1, true); }
void QueryPanel::RadioButton6Click() { placeChosen(2, false); }
void QueryPanel::RadioButton10Click() { placeChosen(2, true); }
void QueryPanel::RadioButton7Click() { placeChosen(2, true); }
void QueryPanel::RadioButton8Click() { placeChosen(3, false); }
void QueryPanel::RadioButton9Click() { placeChosen(3, true); }
void QueryPanel::RadioButton11Click() { placeChosen(3, true); }

void QueryPanel::lengthChosen()
{
    // The length field and its up-down are usable only while the exact-length choice is checked.
    edMotsDe->setEnabled(RbMotsDe->isChecked());
    UpDown_long->setEnabled(RbMotsDe->isChecked());
}

void QueryPanel::RadioButton3Click()
{
    lengthChosen();
    writeRow(4, finderText::allWordsSummary(language_));
}

void QueryPanel::rbMotsPlusLongsClick()
{
    lengthChosen();
    writeRow(4, finderText::longestWordsSummary(language_));
}

void QueryPanel::RbMotsDeClick()
{
    lengthChosen();
    // For this choice, row 4 shows the length that edMotsDe holds.
    edMotsDeChange();
}

// ---------------------------------------------------------------- number fields

QueryPanel::NumberField QueryPanel::field(QLineEdit* edit) const
{
    if (edit == Edit5)
        return {Edit5, UpDown_let1, 1};
    if (edit == Edit7)
        return {Edit7, UpDown_let2, 1};
    if (edit == Edit10)
        return {Edit10, UpDown_seq, 1};
    // Any other edit maps to edMotsDe, the only number field whose minimum is 2.
    return {edMotsDe, UpDown_long, 2};
}

bool QueryPanel::numberKeyPress(QKeyEvent* key, const NumberField& number)
{
    // Remembers the text before this key so that numberKeyUp can put it back; it is recorded for
    // every press, including the keys let through below.
    old_pos = number.edit->text();
    const QString typed = key->text();
    if (typed.isEmpty() || key->modifiers() & Qt::ControlModifier)
        return false;  // navigation, editing and clipboard keys type no character
    const QChar c = typed.front();
    // Backspace and digits reach the edit, where the validator still checks the result; every
    // other printable character is swallowed.
    if (c == QChar(8) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return false;
    return c.isPrint();  // Tab and Escape keep their roles
}

void QueryPanel::numberKeyUp(const NumberField& number)
{
    QLineEdit* edit = number.edit;
    // An out-of-range value returns to the text before the key. Example: typing 1 into an empty
    // edMotsDe gives "1", below its minimum of 2, so the field goes back to empty.
    if (!edit->text().isEmpty()) {
        const int value = edit->text().toInt();
        if (value > 15 || value < number.minimum)
            edit->setText(old_pos);
    }
    // A leading zero is dropped, so "05" becomes "5".
    if (edit->text().size() == 2 && edit->text().front() == QLatin1Char('0'))
        edit->setText(edit->text().mid(1));
    // The up-down follows the field; an empty field leaves it where it was.
    if (!edit->text().isEmpty())
        number.upDown->setPosition(edit->text().toInt());
}

void QueryPanel::numberExit(const NumberField& number)
{
    // A field left empty is refilled with its minimum, so the text and the up-down agree again; a
    // field that is not empty is left as it is.
    if (number.edit->text().isEmpty()) {
        number.edit->setText(QString::number(number.minimum));
        number.upDown->setPosition(number.minimum);
    }
}

bool QueryPanel::Edit5KeyPress(QKeyEvent* key) { return numberKeyPress(key, field(Edit5)); }
bool QueryPanel::Edit7KeyPress(QKeyEvent* key) { return numberKeyPress(key, field(Edit7)); }
bool QueryPanel::Edit10KeyPress(QKeyEvent* key) { return numberKeyPress(key, field(Edit10)); }
bool QueryPanel::edMotsDeKeyPress(QKeyEvent* key) { return numberKeyPress(key, field(edMotsDe)); }
void QueryPanel::Edit5KeyUp() { numberKeyUp(field(Edit5)); }
void QueryPanel::Edit7KeyUp() { numberKeyUp(field(Edit7)); }
void QueryPanel::Edit10KeyUp() { numberKeyUp(field(Edit10)); }
void QueryPanel::edMotsDeKeyUp() { numberKeyUp(field(edMotsDe)); }
void QueryPanel::Edit5Exit() { numberExit(field(Edit5)); }
void QueryPanel::Edit7Exit() { numberExit(field(Edit7)); }
void QueryPanel::Edit10Exit() { numberExit(field(Edit10)); }
void QueryPanel::edMotsDeExit() { numberExit(field(edMotsDe)); }
void QueryPanel::edMotsDeEnter() {}

bool QueryPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QObject::eventFilter(watched, event);
    using KeyPress = bool (QueryPanel::*)(QKeyEvent*);
    using Handler = void (QueryPanel::*)();
    // The edit picks one handler of each kind; any edit other than the first three uses edMotsDe's
    // handlers.
    const KeyPress keyPress = edit == Edit5    ? &QueryPanel::Edit5KeyPress
                              : edit == Edit7  ? &QueryPanel::Edit7KeyPress
                              : edit == Edit10 ? &QueryPanel::Edit10KeyPress
                                               : &QueryPanel::edMotsDeKeyPress;
    const Handler keyUp = edit == Edit5 ? &QueryPanel::Edit5KeyUp
                          : edit == Edit7 ? &QueryPanel::Edit7KeyUp
                          : edit == Edit10 ? &QueryPanel::Edit10KeyUp
                                           : &QueryPanel::edMotsDeKeyUp;
    const Handler exit = edit == Edit5 ? &QueryPanel::Edit5Exit
                         : edit == Edit7 ? &QueryPanel::Edit7Exit
                         : edit == Edit10 ? &QueryPanel::Edit10Exit
                                          : &QueryPanel::edMotsDeExit;
    switch (event->type()) {
    case QEvent::KeyPress:
        // A true result discards the key before the edit sees it.
        return (this->*keyPress)(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        // Auto-repeat releases are skipped, so a held key checks the range once, on its real
        // release.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            (this->*keyUp)();
        return false;
    case QEvent::FocusOut:
        (this->*exit)();
        return false;
    case QEvent::FocusIn:
        if (edit == edMotsDe)
            edMotsDeEnter();
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace motrane
