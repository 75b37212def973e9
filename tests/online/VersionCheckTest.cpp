#include <optional>
#include <string>

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTcpServer>

#include "LocalHttpServer.h"
#include "online/VersionCheck.h"
#include "online/VersionPage.h"

using Route = LocalHttpServer::Route;

Q_DECLARE_METATYPE(LocalHttpServer::Route)

namespace {

constexpr const char* kPagePath = "/motrane/sendversion.php";

// What a check of `server`'s version page found: the version, or nothing once it is over.
std::optional<QString> check(LocalHttpServer& server, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                             const std::filesystem::path& savedCopy = {},
                             std::chrono::milliseconds overallLimit = motrane::VersionCheck::kDefaultOverallLimit)
{
    QNetworkAccessManager network;
    motrane::VersionCheck versionCheck(&network);
    versionCheck.setTimeout(timeout);
    versionCheck.setOverallLimit(overallLimit);
    QSignalSpy found(&versionCheck, &motrane::VersionCheck::newVersionFound);
    QSignalSpy finished(&versionCheck, &motrane::VersionCheck::finished);
    versionCheck.start(QUrl(server.base() + kPagePath), savedCopy);
    if (!finished.wait(20000) || found.count() > 1)
        return QStringLiteral("<the check did not end once>");
    if (found.isEmpty())
        return std::nullopt;
    return found.at(0).at(0).toString();
}

}  // namespace

class VersionCheckTest : public QObject {
    Q_OBJECT

private slots:
    void firstLineNamesTheVersion_data();
    void firstLineNamesTheVersion();
    void servedPageDecides_data();
    void servedPageDecides();
    void silentServerTimesOut();
    void drippingPageEndsAtTheOverallLimit();
    void redirectsStayOnTheSite_data();
    void redirectsStayOnTheSite();
    void noServerEndsInSilence();
    void pageIsKeptAsServed();
    void checkRunsOnce();
};

void VersionCheckTest::firstLineNamesTheVersion_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("version");  // empty: no new version
    QTest::newRow("same version") << QByteArray("version:6.3.1") << "";
    QTest::newRow("newer version") << QByteArray("version:6.3.2") << "6.3.2";
    QTest::newRow("older version") << QByteArray("version:6.3.0") << "6.3.0";
    QTest::newRow("space after the colon") << QByteArray("version: 6.3.1") << " 6.3.1";
    QTest::newRow("text before the marker") << QByteArray("Motrane version:7.0") << "7.0";
    QTest::newRow("line end LF") << QByteArray("version:6.3.2\nversion:6.3.1\n") << "6.3.2";
    QTest::newRow("line end CRLF") << QByteArray("version:6.3.1\r\nversion:9\r\n") << "";
    QTest::newRow("marker on the second line") << QByteArray("Motrane\nversion:6.3.2\n") << "";
    QTest::newRow("no marker") << QByteArray("6.3.2") << "";
    QTest::newRow("empty page") << QByteArray("") << "";
    QTest::newRow("error page") << QByteArray("<!DOCTYPE html>\n<html><body>version:6.4</body></html>") << "";
    QTest::newRow("nothing after the marker") << QByteArray("version:") << "";
    QTest::newRow("control characters") << QByteArray("version:6.3\x01\x02", 13) << "";
    QTest::newRow("binary bytes") << QByteArray("version:\xff\xfe\x80") << "";
    QTest::newRow("overlong version") << QByteArray("version:" + QByteArray(33, '7')) << "";
    QTest::newRow("longest version") << QByteArray("version:" + QByteArray(32, '7')) << QString(32, '7');
}

void VersionCheckTest::firstLineNamesTheVersion()
{
    // Only the first line counts: the text after "version:" is the current version, compared as it
    // stands with 6.3.1; a page whose first line names no plausible version names none.
    QFETCH(QByteArray, page);
    QFETCH(QString, version);
    const std::optional<std::string> found = motrane::newVersionIn(std::string_view(page.constData(), page.size()));
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), version);
}

void VersionCheckTest::servedPageDecides_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("version");  // empty: no new version
    QTest::newRow("newer") << Route{200, "version:6.3.2\n"} << "6.3.2";
    QTest::newRow("same") << Route{200, "version:6.3.1\n"} << "";
    QTest::newRow("older") << Route{200, "version:6.3.0"} << "6.3.0";
    QTest::newRow("garbage") << Route{200, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)} << "";
    QTest::newRow("html page") << Route{200, "<html>\n<body>Motrane</body>\n</html>\n"} << "";
    QTest::newRow("404") << Route{404, "version:6.3.2\n"} << "";
    QTest::newRow("server error") << Route{500, "version:6.3.2\n"} << "";
    QTest::newRow("cut short") << Route{200, "version:6.3.2\n", "text/plain", 200, 14} << "";
    Route huge{200, "version:6.3.2\n" + QByteArray(motrane::VersionCheck::kPageByteLimit, 'x')};
    QTest::newRow("far too long") << huge << "";
}

void VersionCheckTest::servedPageDecides()
{
    // The page is read as served; an error status, a broken transfer or garbage finds nothing.
    QFETCH(Route, route);
    QFETCH(QString, version);
    LocalHttpServer server;
    server.route(kPagePath, route);
    const std::optional<QString> found = check(server);
    QCOMPARE(found.value_or(QString()), version);
    QCOMPARE(server.requests(), QStringList{kPagePath});
}

void VersionCheckTest::silentServerTimesOut()
{
    // A server that never answers ends the check at its timeout, in silence.
    LocalHttpServer server;
    server.route(kPagePath, Route{.silent = true});
    QCOMPARE(check(server, std::chrono::milliseconds(300)), std::nullopt);
}

void VersionCheckTest::drippingPageEndsAtTheOverallLimit()
{
    // Past bug: a page dripping a byte at a time kept the check going for hours. The check ends
    // at its overall limit, in silence, though bytes never stop coming.
    LocalHttpServer server;
    Route dripping{200, "version:6.3.2\n" + QByteArray(100000, 'x')};
    dripping.chunkBytes = 1;
    dripping.chunkDelayMs = 20;
    server.route(kPagePath, dripping);
    // The page takes 2000 s at its pace and never stalls: without the limit, check() would see
    // no end within its 20 s wait.
    QCOMPARE(check(server, std::chrono::seconds(10), {}, std::chrono::milliseconds(600)), std::nullopt);
}

void VersionCheckTest::redirectsStayOnTheSite_data()
{
    // %1: the site's own address; %2: another site's (another port of the same machine); %3: the site's port.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("version");  // empty: nothing found
    QTest::newRow("same site, absolute") << "%1/motrane/version.txt" << "6.3.2";
    QTest::newRow("same site, relative") << "/motrane/version.txt" << "6.3.2";
    QTest::newRow("another site") << "%2/motrane/version.txt" << "";
    QTest::newRow("another scheme") << "https://127.0.0.1:%3/motrane/version.txt" << "";
}

void VersionCheckTest::redirectsStayOnTheSite()
{
    // Past bug: a redirect from the maker's site to any host was followed. Only a redirect within
    // the site asked is; any other ends the check as a failed one, asking the other site nothing.
    QFETCH(QString, location);
    QFETCH(QString, version);
    LocalHttpServer site;
    LocalHttpServer other;
    const QString port = site.base().section(':', -1);
    Route moved{302, "moved"};
    moved.location = QString(location).replace("%1", site.base()).replace("%2", other.base()).replace("%3", port).toUtf8();
    site.route(kPagePath, moved);
    site.route("/motrane/version.txt", Route{200, "version:6.3.2\n"});
    other.route("/motrane/version.txt", Route{200, "version:6.6.6\n"});
    QCOMPARE(check(site).value_or(QString()), version);
    QCOMPARE(other.requests(), QStringList());
}

void VersionCheckTest::noServerEndsInSilence()
{
    // Nobody listening: the check ends with nothing found.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    QNetworkAccessManager network;
    motrane::VersionCheck versionCheck(&network);
    QSignalSpy found(&versionCheck, &motrane::VersionCheck::newVersionFound);
    QSignalSpy finished(&versionCheck, &motrane::VersionCheck::finished);
    versionCheck.start(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(kPagePath)));
    QVERIFY(finished.wait(10000));
    QCOMPARE(found.count(), 0);
}

void VersionCheckTest::pageIsKeptAsServed()
{
    // The page's bytes are kept as served, in the file given; none is written for a failed answer.
    QTemporaryDir dir;
    const QByteArray page = "version:6.3.2\r\n<p>caf\xc3\xa9</p>\r\n";
    LocalHttpServer server;
    server.route(kPagePath, Route{200, page});
    const QString kept = dir.filePath("reponse.html");
    QCOMPARE(check(server, std::chrono::seconds(10), kept.toStdString()), QString("6.3.2"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), page);

    LocalHttpServer failing;
    const QString notKept = dir.filePath("none.html");
    QCOMPARE(check(failing, std::chrono::seconds(10), notKept.toStdString()), std::nullopt);
    QVERIFY(!QFile::exists(notKept));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"reponse.html"});
}

void VersionCheckTest::checkRunsOnce()
{
    // The check is made at most once per run: a second start asks nothing.
    LocalHttpServer server;
    server.route(kPagePath, Route{200, "version:6.3.2\n"});
    QNetworkAccessManager network;
    motrane::VersionCheck versionCheck(&network);
    QSignalSpy finished(&versionCheck, &motrane::VersionCheck::finished);
    versionCheck.start(QUrl(server.base() + kPagePath));
    versionCheck.start(QUrl(server.base() + kPagePath));
    QVERIFY(finished.wait(10000));
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(VersionCheckTest)
#include "VersionCheckTest.moc"
