/*
 * The download window lays out its controls at fixed design positions, starts or stops the
 * installer download from its one button, and follows the downloader's signals. workBegin sets the
 * gauge's range, each work updates the gauge and the three progress lines, workEnd returns the
 * controls to rest, and finished decides what the player is told. TeleEnCours and Stop are shared
 * by the click, interrupt and the progress slots, so a stopped download's late progress is
 * ignored. setInstaller must come before the button is clicked, since the download starts from the
 * stored address and file. Runtime texts follow langue_, which retranslate sets.
 */
#include "online/Motrane_tele.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "online/DownloadProgress.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/OnlineTexts.h"
#include "texts/TextApplier.h"
#include "texts/WindowMeasures.h"

namespace {

using motrane::makeControl;
namespace texts = motrane::online_texts;

// The gauge counts in thousandths of the announced size, finer than whole percents: 300 bytes of
// 1200 show as 250.
constexpr int kGaugeSteps = 1000;

}  // namespace

TFormTele::TFormTele(QNetworkAccessManager* network, DownloadDialogs dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dialogs_(std::move(dialogs))
{
    // The language switch finds the window's caption under the class name.
    setObjectName(QStringLiteral("TFormTele"));
    setAttribute(Qt::WA_StyledBackground);  // a skin paints the window's background
    // The design size; SkinResize later replaces it with one computed from the skin's heights.
    setFixedSize(433, 204);

    GroupBoxTele = makeControl<QGroupBox>(this, "GroupBoxTele", {8, 8, 417, 102});
    LblTaille = makeControl<QLabel>(GroupBoxTele, "LblTaille", {16, 32, 393, 16});
    LblDelai = makeControl<QLabel>(GroupBoxTele, "LblDelai", {16, 52, 393, 16});
    LblTempsRestant = makeControl<QLabel>(GroupBoxTele, "LblTempsRestant", {16, 72, 393, 16});

    GaugeTele = makeControl<QProgressBar>(this, "GaugeTele", {8, 119, 417, 20});
    GaugeTele->setRange(0, kGaugeSteps);
    GaugeTele->setValue(0);
    GaugeTele->setTextVisible(true);
    GaugeTele->setAlignment(Qt::AlignCenter);

    BtnTele = makeControl<QPushButton>(this, "BtnTele", {325, 148, 100, 25});

    StatusBar = makeControl<QStatusBar>(this, "StatusBar", {0, 183, 433, 21});
    StatusBar->setSizeGripEnabled(false);
    // Added with stretch 1 so the panel takes the whole width of the status bar.
    StatusPanel = makeControl<QLabel>(StatusBar, "StatusPanel");
    StatusPanel->setIndent(4);
    StatusBar->addWidget(StatusPanel, 1);

    // Parented to the window, so the downloader goes with it.
    IdHTTP1 = new motrane::InstallerDownload(network, this);
    IdHTTP1->setObjectName(QStringLiteral("IdHTTP1"));
    // The button both starts and cancels; the four downloader signals drive the gauge, the labels
    // and the outcome.
    connect(BtnTele, &QPushButton::clicked, this, &TFormTele::BtnTeleClick);
    connect(IdHTTP1, &motrane::InstallerDownload::workBegin, this, &TFormTele::IdHTTP1WorkBegin);
    connect(IdHTTP1, &motrane::InstallerDownload::work, this, &TFormTele::IdHTTP1Work);
    connect(IdHTTP1, &motrane::InstallerDownload::workEnd, this, &TFormTele::IdHTTP1WorkEnd);
    connect(IdHTTP1, &motrane::InstallerDownload::finished, this, &TFormTele::IdHTTP1Finished);

    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::downloadWindowTexts(), motrane::Language::French);
}

void TFormTele::retranslate(motrane::Language language)
{
    motrane::applyTexts(this, motrane::downloadWindowTexts(), language);
    // Stored after the texts are applied; text() reads it for every message built later.
    langue_ = language;
}

void TFormTele::SkinResize()
{
    // Each line first takes the height its font and the skin need; the positions below are then
    // chained from these heights.
    for (QWidget* line : std::initializer_list<QWidget*>{LblTaille, LblDelai, LblTempsRestant, BtnTele})
        motrane::setHeight(line, motrane::naturalHeight(line));
    motrane::setHeight(StatusBar, motrane::naturalHeight(StatusBar));
    // Each line sits 10 pixels under the one above, and the group closes 10 pixels under the last
    // line.
    motrane::setTop(LblTaille, motrane::captionBottom(GroupBoxTele) + 10);
    motrane::setTop(LblDelai, LblTaille->y() + LblTaille->height() + 10);
    motrane::setTop(LblTempsRestant, LblDelai->y() + LblDelai->height() + 10);
    motrane::setHeight(GroupBoxTele, LblTempsRestant->y() + LblTempsRestant->height() + 10);
    GaugeTele->setGeometry(GroupBoxTele->x(), GroupBoxTele->y() + GroupBoxTele->height() + 10, GroupBoxTele->width(),
                           GaugeTele->height());
    motrane::setTop(BtnTele, GaugeTele->y() + GaugeTele->height() + 10);

    // The bottom band is the status bar and the frame under it.
    const int frameBottom = motrane::outerHeight(this) - height() - (motrane::topOffset(GroupBoxTele) - GroupBoxTele->y());
    const int band = StatusBar->height() + frameBottom;
    const int width = GroupBoxTele->width() + 2 * motrane::leftOffset(GroupBoxTele);
    // For example, an offset of 30, a group of 102, a gauge of 20, a button of 25 and a band of 25
    // give 30 + 102 + 10 + 20 + 10 + 25 + 10 + 25 = 232.
    const int height = motrane::topOffset(GroupBoxTele) + GroupBoxTele->height() + 10 + GaugeTele->height() + 10 +
                       BtnTele->height() + 10 + band;
    motrane::setOuterSize(this, width, height, true);
    // Placed after the resize, so the status bar sits on the bottom edge of the new client area at
    // its full width.
    StatusBar->setGeometry(0, this->height() - StatusBar->height(), this->width(), StatusBar->height());
}

QString TFormTele::text(const motrane::Phrase& phrase) const { return motrane::inLanguage(phrase, langue_); }

void TFormTele::setInstaller(const QUrl& url, const QString& file, qint64 byteLimit)
{
    installerUrl_ = url;
    installerFile_ = file;
    // The downloader's other limits are kept; only the byte limit changes.
    motrane::InstallerDownload::Limits limits = IdHTTP1->limits();
    limits.byteLimit = byteLimit;
    IdHTTP1->setLimits(limits);
}

void TFormTele::openFor(const QString& version, QWidget* owner)
{
    // With no language chosen the caption is left as it was.
    if (langue_ != motrane::Language::None)
        setWindowTitle(text(texts::kDownloadCaption) + version);
    if (owner) {
        const QRect frame = owner->frameGeometry();
        // Centred on the owner's frame: an owner at x 100 and 800 wide puts a 433-wide window at
        // 100 + (800 - 433) / 2 = 283.
        move(frame.x() + (frame.width() - width()) / 2, frame.y() + (frame.height() - height()) / 2);
    }
    // Set before show(), since Qt applies a change of modality to a visible window only once it is
    // shown again.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
}

void TFormTele::BtnTeleClick()
{
    // A second click while a download runs cancels it instead of starting another.
    if (TeleEnCours) {
        interrupt();
        return;
    }
    TeleEnCours = true;
    BtnTele->setText(text(texts::kCancelButton));
    StatusPanel->setText(text(texts::kDownloadInProgress));
    Stop = false;
    // Not known until workBegin announces it; received bytes start again from zero.
    TaillePrevue = -1;
    TailleTele = 0;
    IdHTTP1->start(installerUrl_, std::filesystem::path(installerFile_.toStdString()));
}

void TFormTele::interrupt()
{
    // Raised before cancel(), so any progress the downloader still reports is dropped by
    // IdHTTP1Work.
    Stop = true;
    GaugeTele->setValue(0);
    TeleEnCours = false;
    BtnTele->setText(text(texts::kDownloadButton));
    StatusPanel->setText(text(texts::kDownloadIncomplete));
    IdHTTP1->cancel();
}

void TFormTele::IdHTTP1WorkBegin(qint64 announced)
{
    // An unknown size shows a busy gauge.
    GaugeTele->setRange(0, announced > 0 ? kGaugeSteps : 0);
    GaugeTele->setValue(0);
    DateDebut.start();
    TaillePrevue = announced;
}

void TFormTele::IdHTTP1Work(qint64 received)
{
    // Progress that arrives after the player stopped is ignored, so the gauge stays at zero.
    if (Stop)
        return;
    TailleTele = received;
    if (TaillePrevue > 0)
        GaugeTele->setValue(static_cast<int>(std::min(received, TaillePrevue) * kGaugeSteps / TaillePrevue));
    const motrane::DownloadFigures figures = motrane::downloadFigures(received, TaillePrevue, DateDebut.elapsed());
    const motrane::DownloadTexts labels = motrane::downloadTexts(figures, received, TaillePrevue, langue_, QLocale());
    // Each line changes only when downloadTexts gives it a text; otherwise it keeps what it
    // showed.
    if (labels.size)
        LblTaille->setText(*labels.size);
    if (labels.elapsed)
        LblDelai->setText(*labels.elapsed);
    if (labels.remaining)
        LblTempsRestant->setText(*labels.remaining);
}

void TFormTele::IdHTTP1WorkEnd()
{
    // The full range comes back in case workBegin chose the busy gauge.
    GaugeTele->setRange(0, kGaugeSteps);
    GaugeTele->setValue(0);
    // Cleared so that the next download's progress is not ignored.
    Stop = false;
    TeleEnCours = false;
    BtnTele->setText(text(texts::kDownloadButton));
    // The labels go back to their bare captions.
    if (langue_ != motrane::Language::None) {
        // The captions are trimmed, presumably of the spacing that goes before a figure.
        LblTaille->setText(text(texts::kQuantityLabel).trimmed());
        LblDelai->setText(text(texts::kElapsedLabel).trimmed());
        LblTempsRestant->setText(text(texts::kRemainingLabel).trimmed());
    }
    StatusPanel->setText(text(texts::kDownloadComplete));
}

void TFormTele::IdHTTP1Finished(motrane::InstallerDownload::Outcome outcome)
{
    using Outcome = motrane::InstallerDownload::Outcome;
    // Only a complete download leads to the installer offer and keeps the status text; a failed,
    // too large or too slow download is reported in a message, while a cancelled or mismatched one
    // ends silently. Every outcome but completion leaves "incomplete" in the status bar.
    switch (outcome) {
    case Outcome::Complete:
        offerInstaller();
        return;
    case Outcome::Failed:
    case Outcome::TooLarge:
    case Outcome::TooSlow:
        if (dialogs_.inform)
            dialogs_.inform(this, text(texts::kDownloadFailedTitle), text(texts::kDownloadFailed));
        break;
    case Outcome::Cancelled:
    case Outcome::SizeMismatch:
        break;
    }
    StatusPanel->setText(text(texts::kDownloadIncomplete));
}

void TFormTele::offerInstaller()
{
    // Downloaded code is never run behind the player's back: the player is told what came and
    // where, and chooses to open its folder.
    const QFileInfo installer(installerFile_);
    const QString folder = QDir::toNativeSeparators(installer.absolutePath());
    const QString question = text(texts::kInstallerQuestion).arg(installer.fileName(), folder);
    // Without a question callback, or when the player answers no, the window stays open and
    // nothing is opened.
    if (!dialogs_.ask || !dialogs_.ask(this, text(texts::kInstallerTitle), question))
        return;
    // When the system cannot open the folder, the player is told and the window stays open.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(installer.absolutePath()))) {
        if (dialogs_.inform)
            dialogs_.inform(this, text(texts::kInstallerTitle), text(texts::kInstallerNotOpened));
        return;
    }
    // The window closes before the signal goes out.
    close();
    emit installerOpened();
}

void TFormTele::closeEvent(QCloseEvent* event)
{
    // Closing the window during a download cancels it first.
    if (TeleEnCours)
        interrupt();
    // The close is always accepted.
    event->accept();
}
