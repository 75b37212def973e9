/*
 * Builds the duplicate group's two sets of controls at fixed places: one sets a game up and one
 * plays it, and they share the same rows. showPlaying swaps which set is visible. Button clicks,
 * Enter in the number field and a time picked from the list are passed on as the panel's own
 * signals. Each entry in the time list carries its minutes as item data, which minutes and
 * setMinutes read.
 */
#include "app/solver/DuplicatePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ElidedLabel.h"
#include "app/solver/SolverButton.h"
#include "texts/DuplicateTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"

namespace motrane {

namespace {

constexpr int kButtonHeight = 25;
constexpr int kDefaultMinutes = 3;

}  // namespace

DuplicatePanel::DuplicatePanel(QWidget* parent)
    : QGroupBox(parent)
{
    Lbl_numero = makeControl<QLabel>(this, "Lbl_numero", {10, 26, 100, 16});
    // The play controls below take the same rows as these setup controls; only one set is visible
    // at a time, as showPlaying decides.
    Edit_numero = makeControl<QLineEdit>(this, "Edit_numero", {112, 22, 100, 23});
    // Digits only, up to the largest number a game can have.
    Edit_numero->setMaxLength(20);
    Lbl_temps = makeControl<QLabel>(this, "Lbl_temps", {10, 56, 100, 16});
    Combo_temps = makeControl<QComboBox>(this, "Combo_temps", {112, 52, 100, 23});
    // Items start with no text: setLanguage writes their captions, while the item data holds the
    // minutes that minutes() returns.
    for (const int minutes : duplicateText::timeChoices())
        Combo_temps->addItem(QString(), minutes);
    btn_commencer = makeButton(this, "btn_commencer", {220, 21, 120, kButtonHeight});
    btn_retour = makeButton(this, "btn_retour", {220, 51, 120, kButtonHeight});

    lbl_tour = makeControl<QLabel>(this, "lbl_tour", {10, 24, 160, 18});
    lbl_chrono = makeControl<QLabel>(this, "lbl_chrono", {172, 22, 56, 22});
    QFont big = lbl_chrono->font();
    big.setBold(true);
    // The countdown is bold and 1.3 times the panel's font size, so it stands out from the labels
    // beside it.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lbl_chrono->setFont(big);
    lbl_chrono->setAlignment(Qt::AlignCenter);
    lbl_totaux = makeControl<QLabel>(this, "lbl_totaux", {230, 24, 110, 18});
    lbl_totaux->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btn_valider = makeButton(this, "btn_valider", {10, 51, 106, kButtonHeight});
    btn_passer = makeButton(this, "btn_passer", {122, 51, 106, kButtonHeight});
    btn_arreter = makeButton(this, "btn_arreter", {234, 51, 106, kButtonHeight});
    lbl_resultat = makeControl<ElidedLabel>(this, "lbl_resultat", {10, 86, 330, 18});

    connect(btn_commencer, &QPushButton::clicked, this, &DuplicatePanel::startClicked);
    // Enter in the number field starts the game just as the button does.
    connect(Edit_numero, &QLineEdit::returnPressed, this, &DuplicatePanel::startClicked);
    connect(btn_retour, &QPushButton::clicked, this, &DuplicatePanel::backClicked);
    connect(btn_valider, &QPushButton::clicked, this, &DuplicatePanel::submitClicked);
    connect(btn_passer, &QPushButton::clicked, this, &DuplicatePanel::passClicked);
    connect(btn_arreter, &QPushButton::clicked, this, &DuplicatePanel::stopClicked);
    // activated fires only on the player's choice, not on setCurrentIndex, so setMinutes called
    // from code never emits minutesChanged.
    connect(Combo_temps, &QComboBox::activated, this, [this] { emit minutesChanged(minutes()); });

    // The language is applied after the time items exist, so their captions get filled in.
    setMinutes(kDefaultMinutes);
    setLanguage(Language::French);
    showPlaying(false);
}

void DuplicatePanel::setLanguage(Language language)
{
    // With no language, the texts already shown stay as they are.
    if (language == Language::None)
        return;
    language_ = language;
    applyTexts(this, duplicateText::panelTexts(), language);
    for (int i = 0; i < Combo_temps->count(); ++i)
        Combo_temps->setItemText(i, duplicateText::timeChoice(Combo_temps->itemData(i).toInt(), language));
}

void DuplicatePanel::showPlaying(bool playing)
{
    playing_ = playing;
    for (QWidget* control : {static_cast<QWidget*>(Lbl_numero), static_cast<QWidget*>(Edit_numero),
                             static_cast<QWidget*>(Lbl_temps), static_cast<QWidget*>(Combo_temps),
                             static_cast<QWidget*>(btn_commencer), static_cast<QWidget*>(btn_retour)})
        control->setVisible(!playing);
    for (QWidget* control : {static_cast<QWidget*>(lbl_tour), static_cast<QWidget*>(lbl_chrono),
                             static_cast<QWidget*>(lbl_totaux), static_cast<QWidget*>(btn_valider),
                             static_cast<QWidget*>(btn_passer), static_cast<QWidget*>(btn_arreter)})
        control->setVisible(playing);
}

int DuplicatePanel::minutes() const { return Combo_temps->currentData().toInt(); }

void DuplicatePanel::setMinutes(int minutes)
{
    int index = Combo_temps->findData(minutes);
    // A value not offered falls back to the default of 3 minutes.
    if (index < 0)
        index = Combo_temps->findData(kDefaultMinutes);
    Combo_temps->setCurrentIndex(index);
}

void DuplicatePanel::showCountdown(int secondsLeft, bool limited)
{
    if (!limited) {
        lbl_chrono->clear();
        return;
    }
    // A negative count shows as zero; 125 seconds shows as "2:05", because the seconds are padded
    // to two digits.
    const int seconds = secondsLeft < 0 ? 0 : secondsLeft;
    lbl_chrono->setText(QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

}  // namespace motrane
