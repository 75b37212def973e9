// Shows one online window in a given state for a screenshot: the web page window on a definition
// served by the local test server, or the download window halfway through a slow installer.
//   online_screens definition|download fr|en [SKINS_FOLDER SKIN]
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QNetworkAccessManager>
#include <QTimer>

#include "LocalHttpServer.h"
#include "app/SkinStyle.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"
#include "online/WebEngineBrowser.h"

namespace {

// The one page served for both definition routes. Its links point to paths on the same server that
// have no route, so following one answers 404.
const QByteArray kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>ZEBU</title>
<style>
 body { font-family: sans-serif; margin: 0; color: #222; }
 header { background: #1d4f7a; color: white; padding: 14px 28px; font-size: 22px; }
 main { padding: 10px 28px; max-width: 760px; }
 h1 { font-size: 30px; margin-bottom: 4px; } .kind { color: #777; font-style: italic; }
 li { margin: 8px 0; line-height: 1.4; } a { color: #1d4f7a; }
</style></head>
<body><header>Dictionnaire</header><main>
<h1>zébu</h1><div class="kind">nom masculin</div>
<ol><li>Grand bovidé domestique d'Asie et d'Afrique, portant une bosse graisseuse sur le garrot.</li>
<li>Voir aussi : <a href="/wiki/Bovid%C3%A9s">bovidés</a>, <a href="/wiki/Yack">yack</a>.</li></ol>
</main></body></html>)";

}  // namespace

int main(int argc, char** argv)
{
    // Qt WebEngine needs this attribute set before the application object is built, so it comes
    // first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The argument list includes the program name. Three entries are mode and language; five add
    // the skins folder and the skin. Anything else exits with status 2.
    if (args.size() != 3 && args.size() != 5) {
        std::fprintf(stderr, "usage: online_screens definition|download fr|en [SKINS_FOLDER SKIN]\n");
        return 2;
    }
    if (args.size() == 5 && !motrane::SkinStyle(args[3]).apply(args[4]).ok()) {
        std::fprintf(stderr, "skin %s of %s refused\n", qPrintable(args[4]), qPrintable(args[3]));
        return 2;
    }
    // Any language argument other than "en" gives French, a mistyped one included.
    const motrane::Language language = args[2] == "en" ? motrane::Language::English : motrane::Language::French;
    LocalHttpServer server;
    // The lookup ignores the name it is asked for and maps every site to the local server's base.
    // So each definition and installer address lands on the routes set below.
    const motrane::SiteAddresses local(
        [&](const std::string&) { return std::optional<std::string>(server.base().toStdString()); });

    if (args[1] == "definition") {
        // Routes are matched on the whole request target, query included. Prefix, word and suffix
        // of each language's site give these paths: "/dictionnaire/definition/" + "ZEBU" + "/1"
        // for the French one, "/search/british/?q=" + "ZEBU" + "&x=0&y=0" for the English one.
        server.route("/dictionnaire/definition/ZEBU/1", LocalHttpServer::Route{200, kPage});
        server.route("/search/british/?q=ZEBU&x=0&y=0", LocalHttpServer::Route{200, kPage});
        auto* page = new TFormOrder(&motrane::makeWebEngineBrowser);
        page->setSiteAddresses(local);
        page->retranslate(language);
        // Only French needs a choice. English keeps its first site selected, which is the one
        // routed above.
        if (language == motrane::Language::French)
            page->cboDictionnaire->setCurrentText("Mediadico");
        page->showDefinition("ZEBU");
        // Whatever takes the screenshot waits for "ready" on stdout. Flushing keeps the line from
        // sitting in a pipe buffer.
        QObject::connect(page, &TFormOrder::definitionPageLoaded, [] { std::puts("ready"); std::fflush(stdout); });
        return app.exec();
    }

    // 6,000,000 bytes in 40,000-byte chunks every 50 ms is 150 chunks over about 7.5 s. By the 3.5
    // s mark below, about 70 chunks (2.8 MB) have gone out, near halfway.
    LocalHttpServer::Route slow{200, QByteArray(6000000, 'x'), "application/octet-stream"};
    slow.chunkBytes = 40000;
    slow.chunkDelayMs = 50;
    server.route("/telechargement/MotraneInstall.exe", slow);
    QNetworkAccessManager network;
    auto* download = new TFormTele(&network, {});
    download->retranslate(language);
    download->setInstaller(local.installer(), QDir::temp().filePath("MotraneInstall-screenshot.exe"));
    download->openFor("6.3.2", nullptr);
    download->move(40, 40);
    download->BtnTeleClick();
    QTimer::singleShot(3500, [] { std::puts("ready"); std::fflush(stdout); });
    return app.exec();
}
