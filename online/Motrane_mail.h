#pragma once

#include <QString>
#include <QWidget>

#include "lexicon/LetterValues.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QStatusBar;

// The web page window: a definition site chooser, the word looked up and the page itself.
class TFormOrder : public QWidget {
    Q_OBJECT

public:
    explicit TFormOrder(QWidget* parent = nullptr);

    // Writes the labels in `language` and refills the site chooser with its six sites.
    void retranslate(motrane::Language language);

    // The address of the page for MotRecherche on the chosen site.
    QString definitionUrl() const { return debut_url + MotRecherche + fin_url; }

    QString debut_url;
    QString fin_url;
    QString MotRecherche;

    QFrame* PnlDictionnaire;
    QLabel* LblDictionnaire;
    QComboBox* cboDictionnaire;
    QLabel* LblMot;
    QLineEdit* EdDictionnaire;
    QFrame* bsSkinPanel1;
    QStatusBar* StatusBar;
    QLabel* StatusPanel;

signals:
    // A page was asked for: the browser of the window opens `url`.
    void pageRequested(const QString& url);

public slots:
    void adresse_dictionnaire();
    void cboDictionnaireChange();
    void EdDictionnaireButtonClick();

private:
    void buildSiteBar();
    void buildPageArea();
    void layoutSiteBar();

    motrane::Language langue_ = motrane::Language::None;
};
