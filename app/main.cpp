#include <unistd.h>

#include <QApplication>
#include <QNetworkAccessManager>

#include "app/ApplicationLook.h"
#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"
#include "online/WebEngineBrowser.h"

int main(int argc, char** argv)
{
    // The embedded browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    motrane::prepareApplication(app);

    motrane::DialogMessageBoxes messages;
    QNetworkAccessManager network;
    // As root the browser cannot start its sandbox and would end the whole program: no pages then.
    const bool browserCanStart = ::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    motrane::BrowserFactory browser;
    if (browserCanStart)
        browser = &motrane::makeWebEngineBrowser;
    TfMain fMain({QApplication::applicationDirPath(), &messages, browser, &network});
    if (!fMain.FormCreate() || !fMain.isVisible())
        return 0;
    return app.exec();
}
