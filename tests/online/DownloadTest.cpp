#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "LocalHttpServer.h"
#include "online/InstallerDownload.h"
#include "online/Motrane_tele.h"

using motrane::InstallerDownload;
using motrane::Language;
using Outcome = motrane::InstallerDownload::Outcome;
using Route = LocalHttpServer::Route;

Q_DECLARE_METATYPE(LocalHttpServer::Route)

namespace {

constexpr const char* kInstallerPath = "/telechargement/MotraneInstall.exe";

QByteArray installerBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

// A slow installer: 40 pieces of 2000 bytes, 50 ms apart.
Route slowInstaller()
{
    Route route{200, installerBytes(80000), "application/octet-stream"};
    route.chunkBytes = 2000;
    route.chunkDelayMs = 50;
    return route;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a download from a test server came to: its outcome (-1 when it never ended), the bytes
// received and the files left in its folder.
struct LimitedDownload {
    int outcome = -1;
    qint64 received = 0;
    QStringList files;
};

// Downloads the installer from a server answering with `route`, under `limits`.
LimitedDownload downloadUnder(const Route& route, const InstallerDownload::Limits& limits)
{
    QTemporaryDir folder;
    LocalHttpServer server;
    server.route(kInstallerPath, route);
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    download.setLimits(limits);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    download.start(QUrl(server.base() + kInstallerPath), folder.filePath("MotraneInstall.exe").toStdString());
    LimitedDownload done;
    if (finished.wait(30000))
        done.outcome = int(finished.at(0).at(0).value<Outcome>());
    done.received = download.received();
    done.files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    return done;
}

// Stands in for the desktop: records the addresses it is asked to open.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// A desktop that can open nothing: its handler names no method, so opening fails.
class BrokenDesktop : public QObject {
public:
    BrokenDesktop() { QDesktopServices::setUrlHandler("file", this, "noSuchMethod"); }
    ~BrokenDesktop() override { QDesktopServices::unsetUrlHandler("file"); }
};

// The download window on a test server, its dialogs answered and recorded.
struct DownloadWindow {
    QTemporaryDir folder;
    LocalHttpServer server;
    QNetworkAccessManager network;
    QStringList messages;   // "title | text" of every box shown
    bool answer = false;    // the player's answer to the question
    TFormTele form{&network, DownloadDialogs{
        [this](QWidget*, const QString& title, const QString& text) { messages << title + " | " + text; },
        [this](QWidget*, const QString& title, const QString& text) {
            messages << title + " | " + text;
            return answer;
        }}};

    explicit DownloadWindow(Language language)
    {
        form.retranslate(language);
        form.setInstaller(QUrl(server.base() + kInstallerPath), installer());
    }
    QString installer() const { return folder.filePath("MotraneInstall.exe"); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    bool waitIdle(int ms = 20000)
    {
        QSignalSpy finished(form.IdHTTP1, &InstallerDownload::finished);
        return !form.IdHTTP1->running() || finished.wait(ms);
    }
};

}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT

private slots:
    void transferOutcome_data();
    void transferOutcome();
    void failureKeepsTheEarlierFile();
    void unwritableFolderFails();
    void cancelLeavesNothing();
    void sizeLimitStopsTheTransfer_data();
    void sizeLimitStopsTheTransfer();
    void bytesAreOnDiskAsSoonAsCounted();
    void cancellingAFastEndlessTransferEndsItAtOnce();
    void tooSlowATransferFails_data();
    void tooSlowATransferFails();
    void redirectsStayOnTheSite_data();
    void redirectsStayOnTheSite();
    void sizeLimitSetting_data();
    void sizeLimitSetting();
    void completeDownloadAsksBeforeOpeningItsFolder_data();
    void completeDownloadAsksBeforeOpeningItsFolder();
    void refusingKeepsTheInstallerAndTheProgram();
    void folderThatCannotBeOpenedIsReported();
    void labelsShowTheProgressWhileItComes();
    void cancelButtonInterrupts();
    void closingTheWindowInterrupts();
    void failedDownloadIsReported_data();
    void failedDownloadIsReported();
    void openingNamesTheVersionAndCentresOnTheOwner();
};

void DownloadTest::transferOutcome_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("installed");
    const QByteArray body = installerBytes(300000);
    QTest::newRow("complete") << Route{200, body, "application/octet-stream"} << int(Outcome::Complete) << true;
    QTest::newRow("empty but announced") << Route{200, "", "application/octet-stream"} << int(Outcome::Complete) << true;
    // Six million bytes announced, the connection closed after five million.
    QTest::newRow("truncated") << Route{200, installerBytes(6000000), "application/octet-stream", 6000000, 5000000}
                               << int(Outcome::Failed) << false;
    QTest::newRow("no size announced") << Route{200, body, "application/octet-stream", -2} << int(Outcome::SizeMismatch)
                                       << false;
    QTest::newRow("404") << Route{404, "<html>Not found</html>"} << int(Outcome::Failed) << false;
    QTest::newRow("server error") << Route{500, body} << int(Outcome::Failed) << false;
    // An error page longer than the read buffer, and one that never ends: the transfer fails at
    // once, not when the rate check gives up on bytes nobody reads.
    QTest::newRow("long error page") << Route{500, installerBytes(3000000)} << int(Outcome::Failed) << false;
    Route endlessError{503};
    endlessError.announced = -2;
    endlessError.generated = LocalHttpServer::kEndless;
    QTest::newRow("endless error page") << endlessError << int(Outcome::Failed) << false;
}

void DownloadTest::transferOutcome()
{
    // The installer takes its name only when every announced byte came; otherwise neither it nor
    // a temporary file is left.
    QFETCH(Route, route);
    QFETCH(int, outcome);
    QFETCH(bool, installed);
    QTemporaryDir folder;
    LocalHttpServer server;
    server.route(kInstallerPath, route);
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    QSignalSpy begun(&download, &InstallerDownload::workBegin);
    QSignalSpy ended(&download, &InstallerDownload::workEnd);
    const QString target = folder.filePath("MotraneInstall.exe");
    download.start(QUrl(server.base() + kInstallerPath), target.toStdString());
    QVERIFY(finished.wait(30000));
    QCOMPARE(int(finished.at(0).at(0).value<Outcome>()), outcome);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!download.running());
    if (installed) {
        QCOMPARE(readFile(target), route.body);
        QCOMPARE(begun.at(0).at(0).toLongLong(), qint64(route.body.size()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MotraneInstall.exe"});
    } else {
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    if (route.status != 200)
        QCOMPARE(begun.count(), 0);  // an error page is no start of the installer
}

void DownloadTest::failureKeepsTheEarlierFile()
{
    // A failed download leaves an installer fetched before as it was; a good one replaces it.
    QTemporaryDir folder;
    const QString target = folder.filePath("MotraneInstall.exe");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier installer");
    old.close();
    LocalHttpServer server;
    server.route(kInstallerPath, Route{200, installerBytes(5000), "application/octet-stream", 6000, 5000});
    server.route("/good", Route{200, installerBytes(7000), "application/octet-stream"});
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    download.start(QUrl(server.base() + kInstallerPath), target.toStdString());
    QVERIFY(finished.wait(20000));
    QCOMPARE(readFile(target), QByteArray("earlier installer"));
    download.start(QUrl(server.base() + "/good"), target.toStdString());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.last().at(0).value<Outcome>(), Outcome::Complete);
    QCOMPARE(readFile(target), installerBytes(7000));
}

void DownloadTest::unwritableFolderFails()
{
    // A target that cannot be written fails at once, asking the server nothing.
    QTemporaryDir folder;
    LocalHttpServer server;
    server.route(kInstallerPath, Route{200, installerBytes(5000)});
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    download.start(QUrl(server.base() + kInstallerPath), folder.filePath("missing/MotraneInstall.exe").toStdString());
    QCOMPARE(finished.count(), 0);  // never from within start()
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Failed);
    QCOMPARE(server.requests(), QStringList());
}

void DownloadTest::cancelLeavesNothing()
{
    // Cancelling mid-way ends the transfer at once and leaves no file behind.
    QTemporaryDir folder;
    LocalHttpServer server;
    server.route(kInstallerPath, slowInstaller());
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QSignalSpy work(&download, &InstallerDownload::work);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    download.start(QUrl(server.base() + kInstallerPath), folder.filePath("MotraneInstall.exe").toStdString());
    QVERIFY(work.wait(10000));
    download.cancel();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Cancelled);
    QVERIFY(download.received() < 80000);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void DownloadTest::sizeLimitStopsTheTransfer_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("outcome");
    constexpr qint64 kLimit = 1000000;
    Route overAnnounced{200, installerBytes(5000), "application/octet-stream", kLimit + 1};
    QTest::newRow("announced one byte over") << overAnnounced << int(Outcome::TooLarge);
    Route endless{200, {}, "application/octet-stream", -2};
    endless.generated = LocalHttpServer::kEndless;
    QTest::newRow("endless, no size announced") << endless << int(Outcome::TooLarge);
    Route endlessUnderASmallSize = endless;
    endlessUnderASmallSize.announced = 1000;  // only the announced bytes are the answer
    QTest::newRow("endless, a small size announced") << endlessUnderASmallSize << int(Outcome::Complete);
    Route announcedHuge = endless;
    announcedHuge.announced = qint64(50) * 1000 * 1000 * 1000;
    QTest::newRow("fifty gigabytes announced") << announcedHuge << int(Outcome::TooLarge);
    Route atTheLimit{200, {}, "application/octet-stream"};
    atTheLimit.generated = kLimit;
    QTest::newRow("exactly at the limit") << atTheLimit << int(Outcome::Complete);
}

void DownloadTest::sizeLimitStopsTheTransfer()
{
    // Past bug: a fast server announcing 50 GB pushed the program to 4.6 GB of memory. A size
    // announced over the limit, or bytes received past it, end the transfer there, leaving no file.
    QFETCH(Route, route);
    QFETCH(int, outcome);
    InstallerDownload::Limits limits;
    limits.byteLimit = 1000000;
    const LimitedDownload done = downloadUnder(route, limits);
    QCOMPARE(done.outcome, outcome);
    QVERIFY(done.received <= limits.byteLimit);
    QCOMPARE(done.files, outcome == int(Outcome::Complete) ? QStringList{"MotraneInstall.exe"} : QStringList());
}

void DownloadTest::bytesAreOnDiskAsSoonAsCounted()
{
    // Past bug: with a server faster than the disk, a 1 GB installer sat in memory. Every byte
    // counted is already in the temporary file: the file grows with each progress report.
    QTemporaryDir folder;
    LocalHttpServer server;
    Route fast{200, {}, "application/octet-stream"};
    fast.generated = 20 * 1000 * 1000;
    server.route(kInstallerPath, fast);
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QList<qint64> mismatches;
    int reports = 0;
    connect(&download, &InstallerDownload::work, this, [&](qint64 received) {
        ++reports;
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        const qint64 onDisk = files.size() == 1 ? QFileInfo(folder.filePath(files[0])).size() : -1;
        if (onDisk != received)
            mismatches << received << onDisk;
    });
    QSignalSpy finished(&download, &InstallerDownload::finished);
    download.start(QUrl(server.base() + kInstallerPath), folder.filePath("MotraneInstall.exe").toStdString());
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Complete);
    QCOMPARE(mismatches, QList<qint64>());
    // Twenty megabytes come in many pieces, none larger than the read buffer.
    QVERIFY2(reports >= 20 * 1000 * 1000 / InstallerDownload::kReadBufferBytes / 4, qPrintable(QString::number(reports)));
    QCOMPARE(QFileInfo(folder.filePath("MotraneInstall.exe")).size(), qint64(20 * 1000 * 1000));
}

void DownloadTest::cancellingAFastEndlessTransferEndsItAtOnce()
{
    // Past bug: a cancel asked while a fast server flooded the program took effect seconds later.
    // Cancelled from the event loop in the middle of a flood, the transfer ends within the call.
    QTemporaryDir folder;
    LocalHttpServer server;
    Route endless{200, {}, "application/octet-stream", -2};
    endless.generated = LocalHttpServer::kEndless;
    server.route(kInstallerPath, endless);
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    download.start(QUrl(server.base() + kInstallerPath), folder.filePath("MotraneInstall.exe").toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(download.received() > 4 * InstallerDownload::kReadBufferBytes, 20000);
    QTimer::singleShot(0, &download, [&] { download.cancel(); });
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Cancelled);
    QVERIFY(!download.running());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void DownloadTest::tooSlowATransferFails_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("outcome");
    // The rate asked in the test: 20 000 bytes a second over windows of 300 ms.
    Route dripping{200, {}, "application/octet-stream", -2};
    dripping.generated = LocalHttpServer::kEndless;
    dripping.chunkBytes = 1;
    dripping.chunkDelayMs = 20;
    QTest::newRow("one byte at a time, endlessly") << dripping << int(Outcome::TooSlow);
    Route silent{.silent = true};
    QTest::newRow("never an answer") << silent << int(Outcome::TooSlow);
    Route fast{200, {}, "application/octet-stream"};
    fast.generated = 3 * 1000 * 1000;
    QTest::newRow("fast enough") << fast << int(Outcome::Complete);
}

void DownloadTest::tooSlowATransferFails()
{
    // Past bug: a server sending a byte every 20 s never tripped the stall timeout, and the
    // download went on for ever. Below the minimum average rate over a window, it fails.
    QFETCH(Route, route);
    QFETCH(int, outcome);
    InstallerDownload::Limits limits;
    limits.minimumRate = 20000;
    limits.rateWindow = std::chrono::milliseconds(300);
    const LimitedDownload done = downloadUnder(route, limits);
    QCOMPARE(done.outcome, outcome);
    QCOMPARE(done.files, outcome == int(Outcome::Complete) ? QStringList{"MotraneInstall.exe"} : QStringList());
}

void DownloadTest::redirectsStayOnTheSite_data()
{
    // %1: the site's own address; %2: another site's (another port of the same machine).
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("outcome");
    QTest::newRow("same site, absolute") << "%1/files/MotraneInstall.exe" << int(Outcome::Complete);
    QTest::newRow("same site, relative") << "/files/MotraneInstall.exe" << int(Outcome::Complete);
    QTest::newRow("another site") << "%2/files/MotraneInstall.exe" << int(Outcome::Failed);
    QTest::newRow("another scheme") << "https://127.0.0.1:%3/files/MotraneInstall.exe" << int(Outcome::Failed);
    QTest::newRow("with a user name") << "http://someone@127.0.0.1:%3/files/MotraneInstall.exe" << int(Outcome::Failed);
}

void DownloadTest::redirectsStayOnTheSite()
{
    // Past bug: a redirect from the maker's site to any host was followed, and the installer came
    // from there. Redirects are followed within the site asked only; any other fails the download.
    QFETCH(QString, location);
    QFETCH(int, outcome);
    QTemporaryDir folder;
    LocalHttpServer site;
    LocalHttpServer other;
    const QString port = QUrl(site.base()).toString().section(':', -1);
    Route moved{302, "moved"};
    moved.location = QString(location)
                         .replace("%1", site.base())
                         .replace("%2", other.base())
                         .replace("%3", port)
                         .toUtf8();
    site.route(kInstallerPath, moved);
    site.route("/files/MotraneInstall.exe", Route{200, installerBytes(3000), "application/octet-stream"});
    other.route("/files/MotraneInstall.exe", Route{200, installerBytes(4000), "application/octet-stream"});
    QNetworkAccessManager network;
    InstallerDownload download(&network);
    QSignalSpy finished(&download, &InstallerDownload::finished);
    const QString target = folder.filePath("MotraneInstall.exe");
    download.start(QUrl(site.base() + kInstallerPath), target.toStdString());
    QVERIFY(finished.wait(20000));
    QCOMPARE(int(finished.at(0).at(0).value<Outcome>()), outcome);
    QCOMPARE(other.requests(), QStringList());
    if (outcome == int(Outcome::Complete))
        QCOMPARE(readFile(target), installerBytes(3000));
    else
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void DownloadTest::sizeLimitSetting_data()
{
    QTest::addColumn<QString>("setting");  // "<none>": the key is absent
    QTest::addColumn<qint64>("limit");
    const qint64 mib = 1024 * 1024;
    QTest::newRow("absent") << "<none>" << 200 * mib;
    QTest::newRow("one") << "1" << mib;
    QTest::newRow("a thousand") << "1000" << 1000 * mib;
    QTest::newRow("largest") << "100000" << 100000 * mib;
    QTest::newRow("above the largest") << "100001" << 200 * mib;
    QTest::newRow("zero") << "0" << 200 * mib;
    QTest::newRow("negative") << "-5" << 200 * mib;
    QTest::newRow("not a number") << "lots" << 200 * mib;
    QTest::newRow("trailing text") << "300MB" << 200 * mib;
    QTest::newRow("empty") << "" << 200 * mib;
}

void DownloadTest::sizeLimitSetting()
{
    // The size limit is a setting added by hand; anything but a whole number of MiB in range keeps 200.
    QFETCH(QString, setting);
    QFETCH(qint64, limit);
    const std::optional<std::string> value =
        setting == "<none>" ? std::nullopt : std::optional<std::string>(setting.toStdString());
    QCOMPARE(motrane::installerByteLimit(value), limit);
}

void DownloadTest::completeDownloadAsksBeforeOpeningItsFolder_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("status");
    QTest::newRow("fr") << Language::French << "Installation de Motrane"
                        << QString::fromUtf8("Le fichier MotraneInstall.exe a été téléchargé dans le dossier\n%1\n\n"
                                             "Voulez-vous ouvrir ce dossier pour lancer l'installation? Motrane se fermera.")
                        << QString::fromUtf8("Téléchargement terminé");
    QTest::newRow("en") << Language::English << "Motrane Installation"
                        << QString("The file MotraneInstall.exe has been downloaded to the folder\n%1\n\n"
                                   "Do you want to open this folder to start the installation? Motrane will close.")
                        << QString("Download complete");
}

void DownloadTest::completeDownloadAsksBeforeOpeningItsFolder()
{
    // A complete installer is never run by itself: the player is asked, naming the file and its
    // folder, and "yes" opens the folder, closes the window and lets the program end.
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QString, status);
    Desktop desktop;
    DownloadWindow w(language);
    w.server.route(kInstallerPath, Route{200, installerBytes(100000), "application/octet-stream"});
    w.answer = true;
    QSignalSpy opened(&w.form, &TFormTele::installerOpened);
    w.form.show();
    QTest::mouseClick(w.form.BtnTele, Qt::LeftButton);
    QVERIFY(w.waitIdle());
    QCOMPARE(w.messages, QStringList{title + " | " + question.arg(QDir::toNativeSeparators(w.folder.path()))});
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(w.folder.path())});
    QCOMPARE(opened.count(), 1);
    QVERIFY(!w.form.isVisible());
    QCOMPARE(w.form.StatusPanel->text(), status);
    QCOMPARE(readFile(w.installer()), installerBytes(100000));
}

void DownloadTest::refusingKeepsTheInstallerAndTheProgram()
{
    // "No" opens nothing and keeps the window, the installer stays where it came.
    Desktop desktop;
    DownloadWindow w(Language::French);
    w.server.route(kInstallerPath, Route{200, installerBytes(1000), "application/octet-stream"});
    QSignalSpy opened(&w.form, &TFormTele::installerOpened);
    w.form.show();
    w.form.BtnTeleClick();
    QVERIFY(w.waitIdle());
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(desktop.opened.isEmpty());
    QCOMPARE(opened.count(), 0);
    QVERIFY(w.form.isVisible());
    QCOMPARE(w.form.BtnTele->text(), QString::fromUtf8("Télécharger"));
    QCOMPARE(w.files(), QStringList{"MotraneInstall.exe"});
}

void DownloadTest::folderThatCannotBeOpenedIsReported()
{
    // When the desktop cannot open the folder, the player is told and the program goes on.
    BrokenDesktop desktop;
    DownloadWindow w(Language::English);
    w.server.route(kInstallerPath, Route{200, installerBytes(1000), "application/octet-stream"});
    w.answer = true;
    QSignalSpy opened(&w.form, &TFormTele::installerOpened);
    w.form.show();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*noSuchMethod.*"));
    w.form.BtnTeleClick();
    QVERIFY(w.waitIdle());
    QCOMPARE(w.messages.size(), 2);
    QCOMPARE(w.messages.last(), QString("Motrane Installation | The file can not be opened"));
    QCOMPARE(opened.count(), 0);
    QVERIFY(w.form.isVisible());
}

void DownloadTest::labelsShowTheProgressWhileItComes()
{
    // While the installer comes, the button offers to cancel and the labels give size, rate and times;
    // at the end they return to their captions.
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
    DownloadWindow w(Language::French);
    w.server.route(kInstallerPath, slowInstaller());
    w.form.show();
    w.form.BtnTeleClick();
    QCOMPARE(w.form.BtnTele->text(), QString("Annuler"));
    QCOMPARE(w.form.StatusPanel->text(), QString::fromUtf8("Téléchargement en cours..."));
    QVERIFY(w.form.TeleEnCours);
    QTRY_VERIFY_WITH_TIMEOUT(w.form.LblTaille->text().contains("%"), 10000);
    QVERIFY2(QRegularExpression(QString::fromUtf8("^Quantité téléchargée: 0,\\d\\d Mo / 0,08 Mo \\(\\d+%\\) à \\d+ Ko/s$"))
                 .match(w.form.LblTaille->text()).hasMatch(),
             qPrintable(w.form.LblTaille->text()));
    QVERIFY2(QRegularExpression(QString::fromUtf8("^Temps écoulé: 0\\d s$")).match(w.form.LblDelai->text()).hasMatch(),
             qPrintable(w.form.LblDelai->text()));
    QVERIFY(w.form.GaugeTele->value() > 0);
    QCOMPARE(w.form.TaillePrevue, qint64(80000));
    QVERIFY(w.waitIdle());
    QCOMPARE(w.form.TailleTele, qint64(80000));
    QCOMPARE(w.form.LblTaille->text(), QString::fromUtf8("Quantité téléchargée:"));
    QCOMPARE(w.form.LblDelai->text(), QString::fromUtf8("Temps écoulé:"));
    QCOMPARE(w.form.LblTempsRestant->text(), QString::fromUtf8("Temps restant estimé:"));
    QCOMPARE(w.form.GaugeTele->value(), 0);
    QVERIFY(!w.form.TeleEnCours);
}

void DownloadTest::cancelButtonInterrupts()
{
    // A second click interrupts at once: no message, the partial file is gone, a new click starts afresh.
    DownloadWindow w(Language::English);
    w.server.route(kInstallerPath, slowInstaller());
    w.form.show();
    QTest::mouseClick(w.form.BtnTele, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.form.TailleTele > 0, 10000);
    QTest::mouseClick(w.form.BtnTele, Qt::LeftButton);
    QVERIFY(!w.form.IdHTTP1->running());
    QCOMPARE(w.form.StatusPanel->text(), QString("Download incomplete"));
    QCOMPARE(w.form.BtnTele->text(), QString("Download"));
    QCOMPARE(w.form.GaugeTele->value(), 0);
    QVERIFY(!w.form.TeleEnCours);
    QCOMPARE(w.messages, QStringList());
    QCOMPARE(w.files(), QStringList());

    QTest::mouseClick(w.form.BtnTele, Qt::LeftButton);
    QVERIFY(w.waitIdle());
    QCOMPARE(w.server.requests().size(), 2);
    QCOMPARE(w.files(), QStringList{"MotraneInstall.exe"});
}

void DownloadTest::closingTheWindowInterrupts()
{
    // Closing the window during a download interrupts it; the window closes.
    DownloadWindow w(Language::French);
    w.server.route(kInstallerPath, slowInstaller());
    w.form.show();
    w.form.BtnTeleClick();
    QTRY_VERIFY_WITH_TIMEOUT(w.form.TailleTele > 0, 10000);
    QVERIFY(w.form.close());
    QVERIFY(!w.form.IdHTTP1->running());
    QCOMPARE(w.form.StatusPanel->text(), QString::fromUtf8("Téléchargement interrompu"));
    QCOMPARE(w.files(), QStringList());
}

void DownloadTest::failedDownloadIsReported_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QStringList>("messages");
    const QString failed = QString::fromUtf8("Téléchargement de Motrane | Le fichier n'a pas pu être téléchargé");
    QTest::newRow("404") << Route{404, "<html>Not found</html>"} << QStringList{failed};
    QTest::newRow("truncated") << Route{200, installerBytes(6000), "application/octet-stream", 6000, 5000}
                               << QStringList{failed};
    QTest::newRow("no size announced") << Route{200, installerBytes(6000), "application/octet-stream", -2}
                                       << QStringList();
    QTest::newRow("announced over the size limit")
        << Route{200, installerBytes(6000), "application/octet-stream", InstallerDownload::kDefaultByteLimit + 1}
        << QStringList{failed};
}

void DownloadTest::failedDownloadIsReported()
{
    // A transfer that fails says so; any download that is not whole ends "interrompu" with no file.
    QFETCH(Route, route);
    QFETCH(QStringList, messages);
    DownloadWindow w(Language::French);
    w.server.route(kInstallerPath, route);
    w.form.show();
    w.form.BtnTeleClick();
    QVERIFY(w.waitIdle());
    QCOMPARE(w.messages, messages);
    QCOMPARE(w.form.StatusPanel->text(), QString::fromUtf8("Téléchargement interrompu"));
    QCOMPARE(w.form.BtnTele->text(), QString::fromUtf8("Télécharger"));
    QCOMPARE(w.files(), QStringList());
}

void DownloadTest::openingNamesTheVersionAndCentresOnTheOwner()
{
    // The window opens modally over its owner, its caption naming the version offered.
    QWidget owner;
    owner.setGeometry(100, 100, 721, 504);
    owner.show();
    DownloadWindow w(Language::English);
    w.form.openFor("6.3.2", &owner);
    QCOMPARE(w.form.windowTitle(), QString("Download Motrane 6.3.2"));
    QVERIFY(w.form.isVisible());
    QCOMPARE(w.form.windowModality(), Qt::ApplicationModal);
    const QRect frame = owner.frameGeometry();
    QCOMPARE(w.form.pos(), QPoint(frame.x() + (frame.width() - w.form.width()) / 2,
                                  frame.y() + (frame.height() - w.form.height()) / 2));
    w.form.retranslate(Language::French);
    w.form.openFor("6.3.2", &owner);
    QCOMPARE(w.form.windowTitle(), QString::fromUtf8("Téléchargement de Motrane 6.3.2"));
}

QTEST_MAIN(DownloadTest)
#include "DownloadTest.moc"
