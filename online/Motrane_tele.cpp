#include "online/Motrane_tele.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"

namespace {

using motrane::makeControl;


}  // namespace

TFormTele::TFormTele(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // The language switch finds the window's caption under the class name.
    setObjectName(QStringLiteral("TFormTele"));
    setFixedSize(433, 204);

    GroupBoxTele = makeControl<QGroupBox>(this, "GroupBoxTele", {8, 8, 417, 102});
    LblTaille = makeControl<QLabel>(GroupBoxTele, "LblTaille", {16, 32, 393, 16});
    LblDelai = makeControl<QLabel>(GroupBoxTele, "LblDelai", {16, 52, 393, 16});
    LblTempsRestant = makeControl<QLabel>(GroupBoxTele, "LblTempsRestant", {16, 72, 393, 16});

    GaugeTele = makeControl<QProgressBar>(this, "GaugeTele", {8, 119, 417, 20});
    GaugeTele->setRange(0, 100);
    GaugeTele->setValue(0);
    GaugeTele->setTextVisible(true);
    GaugeTele->setAlignment(Qt::AlignCenter);

    BtnTele = makeControl<QPushButton>(this, "BtnTele", {325, 148, 100, 25});

    StatusBar = makeControl<QStatusBar>(this, "StatusBar", {0, 183, 433, 21});
    StatusBar->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusBar->addWidget(StatusPanel, 1);

    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::downloadWindowTexts(), motrane::Language::French);
}

void TFormTele::retranslate(motrane::Language language)
{
    motrane::applyTexts(this, motrane::downloadWindowTexts(), language);
}
