#include <QApplication>
#include <QNetworkAccessManager>

#include "app/ApplicationLook.h"
#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"
#include "online/BrowserChoice.h"

int main(int argc, char** argv)
{
    // The embedded browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    motrane::prepareApplication(app);

    motrane::DialogMessageBoxes messages;
    QNetworkAccessManager network;
    // Where the web engine cannot start (as root it refuses its sandbox), pages are drawn simply.
    const motrane::BrowserFactory browser = motrane::browserFactoryFor(motrane::currentBrowserConditions());
    TfMain fMain({QApplication::applicationDirPath(), &messages, browser, &network});
    if (!fMain.FormCreate() || !fMain.isVisible())
        return 0;
    return app.exec();
}
