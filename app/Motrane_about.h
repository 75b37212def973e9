#pragma once

#include <QDialog>
#include <QString>

#include "lexicon/LetterValues.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace motrane {
class LinkLabel;
class TileBanner;
}  // namespace motrane

// The about box: banner, version, the bundled lists that are stand-ins, release date, the two
// links to the maker's site, and Close.
// Its texts are written each time it is shown, in the language last given.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // The language of the texts written at the next show.
    void setLanguage(motrane::Language language) { langue_ = language; }
    // The maker's site, without a trailing slash: the links lead to its home page and its download.
    void setMakerSite(const QString& address);

    // The release date as the interface language writes dates.
    static QString releaseDate(motrane::Language language);

    QGroupBox* GroupBox1;
    motrane::TileBanner* Image1;
    QLabel* Label1;
    QLabel* Label_listes;
    QLabel* Label4;
    motrane::LinkLabel* LinkLabel1;
    motrane::LinkLabel* LinkLabel3;
    QPushButton* Button1;
    QStatusBar* StatusBar;
    QLabel* StatusPanel1;

public slots:
    void FormShow();
    void GroupBox1MouseMove();
    void LinkLabel1MouseMove();
    void LinkLabel3MouseMove();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    motrane::Language langue_ = motrane::Language::French;
};
