#include "app/finder/WordCheckGroup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Contrast.h"
#include "app/finder/LetterEditKeys.h"
#include "lexicon/WordCheck.h"
#include "texts/FinderTexts.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {
constexpr int kHeight = 116;
constexpr int kRowHeight = 26;
}  // namespace

WordCheckGroup::WordCheckGroup(QWidget* parent, LetterEditKeys& keys) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBox6"));
    setFixedHeight(kHeight);
    Lbl_verif = makeControl<QLabel>(this, "Lbl_verif", {8, 24, 92, 22});
    Edit9 = letterEdit(this, "Edit9", 0);
    Edit9->setGeometry(102, 22, 154, kRowHeight);
    btnVerifier = makeControl<QPushButton>(this, "btnVerifier", {264, 22, 74, kRowHeight});
    Button5 = makeControl<QPushButton>(this, "Button5", {344, 22, 62, kRowHeight});
    Lbl_rep = makeControl<QLabel>(this, "Lbl_rep", {8, 54, 62, 22});
    Label6 = makeControl<QLabel>(this, "Label6", {72, 54, 320, 22});
    BitBtn1 = makeControl<QPushButton>(this, "BitBtn1", {264, 80, 142, kRowHeight});
    BitBtn1->setEnabled(false);
    for (QPushButton* b : {btnVerifier, Button5, BitBtn1})
        b->setAutoDefault(false);
    keys.watch(Edit9);

    connect(btnVerifier, &QPushButton::clicked, this, &WordCheckGroup::btnVerifierClick);
    connect(Button5, &QPushButton::clicked, this, &WordCheckGroup::Button5Click);
    connect(Edit9, &QLineEdit::textChanged, this, &WordCheckGroup::Edit9Change);
    connect(BitBtn1, &QPushButton::clicked, this, &WordCheckGroup::BitBtn1Click);
}

void WordCheckGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The buttons keep to the right edge; the verdict takes the width left of it.
    const int right = width() - 8;
    Button5->move(right - Button5->width(), Button5->y());
    btnVerifier->move(Button5->x() - 6 - btnVerifier->width(), btnVerifier->y());
    BitBtn1->move(right - BitBtn1->width(), BitBtn1->y());
    Label6->resize(right - Label6->x(), Label6->height());
}

void WordCheckGroup::setLanguage(Language language)
{
    if (language == Language::None)
        return;
    language_ = language;
    Label6->clear();
    verdictColour_ = QColor();
}

void WordCheckGroup::btnVerifierClick()
{
    ok = false;
    const WordCheckResult result = lists_ ? checkWord(*lists_, Edit9->text().toLatin1().toStdString()) : WordCheckResult{};
    ch = QString::fromLatin1(QByteArray::fromStdString(result.word));
    if (!lists_)
        return;
    if (result.verdict == WordCheckResult::Verdict::Ignored) {
        // No verdict for a word the lists cannot hold: the last one goes, and the player is told why.
        verdictColour_ = QColor();
        Label6->setStyleSheet(QString());
        Label6->setPalette(QPalette());
        Label6->setText(finderText::wordLengthOutOfRange(language_));
        BitBtn1->setEnabled(false);
        Edit9->setFocus();
        return;
    }
    ok = result.verdict == WordCheckResult::Verdict::Accepted;
    Label6->setText(finderText::verdict(ch, ok, language_));
    BitBtn1->setEnabled(ok);
    if (!ok)
        Edit9->setFocus();
    verdictColour_ = ok ? QColor(0, 128, 0) : QColor(255, 0, 0);
    paintVerdict();
}

void WordCheckGroup::paintVerdict()
{
    if (!verdictColour_.isValid())
        return;
    // Green or red, made darker or lighter where the skin's background would leave it hard to read.
    const QColor colour = readableOn(verdictColour_, palette().color(QPalette::Window));
    QPalette palette = Label6->palette();
    palette.setColor(QPalette::WindowText, colour);
    Label6->setPalette(palette);
    // The verdict in bold and in its colour, whatever the skin does with labels.
    Label6->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
}

void WordCheckGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    // Another skin, another background: the verdict shown takes the colour that reads on it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        paintVerdict();
}

void WordCheckGroup::Button5Click()
{
    Edit9->clear();
    Edit9->setFocus();
    Label6->clear();
    verdictColour_ = QColor();
    BitBtn1->setEnabled(false);
}

void WordCheckGroup::Edit9Change() { BitBtn1->setEnabled(false); }

void WordCheckGroup::BitBtn1Click() { emit definitionRequested(Edit9->text()); }

}  // namespace motrane
