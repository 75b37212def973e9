/*
 * Builds the draw-bag group's controls at fixed positions and updates their texts: the bag list,
 * the score line and the caption of the automatic-play button. Each text comes from solverMessage
 * in the language the caller gives, except the score label's first text, which is always French.
 */
#include "app/solver/DrawBagGroup.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "app/solver/OwnFont.h"
#include "app/solver/SolverButton.h"
#include "texts/NamedControl.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

constexpr int kButtonHeight = 25;
}  // namespace

DrawBagGroup::DrawBagGroup(QWidget* parent)
    : QGroupBox(parent)
{
    // The places of the design; the skin's arrangement gives the heights.
    lbl_lettres = makeControl<QLabel>(this, "lbl_lettres", {10, 20, 70, 16});
    pioche_memo = makeControl<QPlainTextEdit>(this, "pioche_memo", {10, 38, 70, 72});
    // Fixed-pitch text without wrapping keeps one tile name per line, aligned.
    setOwnFont(pioche_memo, fixedPitchFont(9));
    pioche_memo->setReadOnly(true);
    pioche_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    btn_tirage = makeButton(this, "btn_tirage", {92, 22, 120, kButtonHeight});
    btn_duplicate = makeButton(this, "btn_duplicate", {218, 22, 122, kButtonHeight});
    btn_auto = makeButton(this, "btn_auto", {92, 54, 170, kButtonHeight});
    lbl_score = makeControl<QLabel>(this, "lbl_score", {92, 88, 170, 16});
    // The caption is trimmed because no score follows it yet.
    lbl_score->setText(QString::fromUtf8(solverMessage(SolverMessage::Score, Language::French)).trimmed());
}

void DrawBagGroup::showBag(const std::vector<std::string>& tiles)
{
    QStringList names;
    for (const std::string& name : tiles)
        names << QString::fromStdString(name);
    // An empty bag leaves the memo empty.
    pioche_memo->setPlainText(names.join(QLatin1Char('\n')));
}


void DrawBagGroup::showScore(int score, Language language)
{
    lbl_score->setText(QString::fromUtf8(solverMessage(SolverMessage::Score, language)) + QString::number(score));
}

void DrawBagGroup::showScores(const std::vector<int>& totals, Language language)
{
    QStringList numbers;
    for (const int total : totals)
        numbers << QString::number(total);
    // Totals 120 and 95 show the score caption followed by "120 - 95"; with no totals the caption
    // stands alone.
    lbl_score->setText(QString::fromUtf8(solverMessage(SolverMessage::Score, language)) +
                       numbers.join(QStringLiteral(" - ")));
}

void DrawBagGroup::showAutoCaption(AutoCaption caption, Language language)
{
    // Any caption other than Running or Again gets the first-game text.
    const SolverMessage text = caption == AutoCaption::Running ? SolverMessage::AutoPlayRunning
                               : caption == AutoCaption::Again ? SolverMessage::AutoPlayAgain
                                                               : SolverMessage::AutoPlayFirst;
    btn_auto->setText(QString::fromUtf8(solverMessage(text, language)));
}

}  // namespace motrane
