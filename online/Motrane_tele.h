#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "lexicon/LetterValues.h"
#include "online/InstallerDownload.h"
#include "texts/Phrase.h"

class QGroupBox;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QStatusBar;

// The messages and the question of the download window: the program shows them to the player,
// tests answer them.
struct DownloadDialogs {
    std::function<void(QWidget* parent, const QString& title, const QString& text)> inform;
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> ask;
};

// The download window: fetches the new installer with its progress, and offers to open its folder.
class TFormTele : public QWidget {
    Q_OBJECT

public:
    TFormTele(QNetworkAccessManager* network, DownloadDialogs dialogs, QWidget* parent = nullptr);

    // Writes the window's texts in `language`.
    void retranslate(motrane::Language language);
    // The arrangement the skin in force asks for: the progress lines, the gauge and the button
    // from their heights and the group's caption, and the window's size around them.
    void SkinResize();
    // Where the installer comes from, the file it becomes and the largest size it may have.
    void setInstaller(const QUrl& url, const QString& file,
                      qint64 byteLimit = motrane::InstallerDownload::kDefaultByteLimit);
    // Shows the window modally, centred on `owner`, for the download of `version`.
    void openFor(const QString& version, QWidget* owner);

    bool TeleEnCours = false;  // a download is under way
    bool Stop = false;         // the player asked to stop it
    qint64 TaillePrevue = -1;  // bytes announced, -1 when not known
    qint64 TailleTele = 0;     // bytes received

    QGroupBox* GroupBoxTele;
    QLabel* LblTaille;
    QLabel* LblDelai;
    QLabel* LblTempsRestant;
    QProgressBar* GaugeTele;
    QPushButton* BtnTele;
    QStatusBar* StatusBar;
    QLabel* StatusPanel;
    motrane::InstallerDownload* IdHTTP1;

signals:
    // The player has opened the installer's folder: the program may end so it can be updated.
    void installerOpened();

public slots:
    void BtnTeleClick();
    void IdHTTP1WorkBegin(qint64 announced);
    void IdHTTP1Work(qint64 received);
    void IdHTTP1WorkEnd();
    void IdHTTP1Finished(motrane::InstallerDownload::Outcome outcome);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void interrupt();
    void offerInstaller();
    QString text(const motrane::Phrase& phrase) const;

    DownloadDialogs dialogs_;
    QUrl installerUrl_;
    QString installerFile_;
    QElapsedTimer DateDebut;
    motrane::Language langue_ = motrane::Language::French;
};
