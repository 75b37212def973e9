#include "online/Motrane_mail.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"
#include "online/DefinitionSites.h"
#include "online/SearchIcon.h"

namespace {

using motrane::makeControl;

constexpr int kSiteBarMargin = 8;  // above and below the chooser and the word edit


}  // namespace

TFormOrder::TFormOrder(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormOrder"));
    setWindowTitle(QStringLiteral("Motrane"));
    buildSiteBar();
    buildPageArea();
    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::webPageWindowTexts(), motrane::Language::French);
    layoutSiteBar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnlDictionnaire);
    layout->addWidget(bsSkinPanel1, 1);
    layout->addWidget(StatusBar);

    setMinimumHeight(362);
    resize(minimumWidth(), 362);
}

void TFormOrder::buildSiteBar()
{
    PnlDictionnaire = makeControl<QFrame>(this, "PnlDictionnaire");
    PnlDictionnaire->setFrameShape(QFrame::StyledPanel);

    LblDictionnaire = makeControl<QLabel>(PnlDictionnaire, "LblDictionnaire");
    cboDictionnaire = makeControl<QComboBox>(PnlDictionnaire, "cboDictionnaire");
    LblMot = makeControl<QLabel>(PnlDictionnaire, "LblMot");
    EdDictionnaire = makeControl<QLineEdit>(PnlDictionnaire, "EdDictionnaire");
    QAction* lookUp = EdDictionnaire->addAction(motrane::searchIcon(), QLineEdit::TrailingPosition);
    lookUp->setObjectName(QStringLiteral("EdDictionnaireButton"));

    connect(cboDictionnaire, &QComboBox::currentTextChanged, this, &TFormOrder::cboDictionnaireChange);
    connect(lookUp, &QAction::triggered, this, &TFormOrder::EdDictionnaireButtonClick);
    connect(EdDictionnaire, &QLineEdit::returnPressed, this, &TFormOrder::EdDictionnaireButtonClick);
}

void TFormOrder::layoutSiteBar()
{
    // Design places: the chooser at 82 and the word edit at 373, both 8 from the top, each
    // label centred on its control; a label wider than its design room pushes what follows.
    const int height = cboDictionnaire->sizeHint().height();
    const int labelHeight = LblDictionnaire->sizeHint().height();
    const int labelTop = (height - labelHeight) / 2 + kSiteBarMargin;
    LblDictionnaire->setGeometry(13, labelTop, LblDictionnaire->sizeHint().width(), labelHeight);
    const int chooserLeft = std::max(82, LblDictionnaire->geometry().right() + 6);
    cboDictionnaire->setGeometry(chooserLeft, kSiteBarMargin, 193, height);
    const int wordLabelLeft = std::max(294, cboDictionnaire->geometry().right() + 12);
    LblMot->setGeometry(wordLabelLeft, labelTop, LblMot->sizeHint().width(), labelHeight);
    const int editLeft = std::max(373, LblMot->geometry().right() + 6);
    EdDictionnaire->setGeometry(editLeft, kSiteBarMargin, 144, height);
    PnlDictionnaire->setFixedHeight(height + 2 * kSiteBarMargin);
    setMinimumWidth(std::max(527, EdDictionnaire->geometry().right() + 11));
}

void TFormOrder::buildPageArea()
{
    bsSkinPanel1 = makeControl<QFrame>(this, "bsSkinPanel1");
    bsSkinPanel1->setFrameShape(QFrame::StyledPanel);
    bsSkinPanel1->setFrameShadow(QFrame::Sunken);
    bsSkinPanel1->setBackgroundRole(QPalette::Base);
    bsSkinPanel1->setAutoFillBackground(true);

    StatusBar = makeControl<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(21);
    StatusPanel = makeControl<QLabel>(StatusBar, "StatusPanel");
    StatusBar->addWidget(StatusPanel, 1);
}

void TFormOrder::retranslate(motrane::Language language)
{
    if (language == motrane::Language::None)
        return;
    motrane::applyTexts(this, motrane::webPageWindowTexts(), language);
    layoutSiteBar();
    langue_ = language;
    cboDictionnaire->clear();
    for (const motrane::DefinitionSite& site : motrane::definitionSites(language))
        cboDictionnaire->addItem(QString::fromUtf8(site.caption));
    cboDictionnaire->setCurrentIndex(0);
}

void TFormOrder::adresse_dictionnaire()
{
    const QByteArray caption = cboDictionnaire->currentText().toUtf8();
    const motrane::DefinitionSite* site = motrane::findDefinitionSite(caption.toStdString(), langue_);
    if (!site)
        return;
    debut_url = QString::fromUtf8(site->debut_url);
    fin_url = QString::fromUtf8(site->fin_url);
}

void TFormOrder::cboDictionnaireChange()
{
    adresse_dictionnaire();
    if (!EdDictionnaire->text().isEmpty())
        EdDictionnaireButtonClick();
}

void TFormOrder::EdDictionnaireButtonClick()
{
    MotRecherche = EdDictionnaire->text();
    if (langue_ == motrane::Language::French)
        setWindowTitle(QStringLiteral("Définition du mot \"") + MotRecherche + QLatin1Char('"'));
    else if (langue_ == motrane::Language::English)
        setWindowTitle(QStringLiteral("Définition of word \"") + MotRecherche + QLatin1Char('"'));
    emit pageRequested(definitionUrl());
}
