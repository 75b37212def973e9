#include <QApplication>
#include <QNetworkAccessManager>

#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"
#include "online/WebEngineBrowser.h"

int main(int argc, char** argv)
{
    // The embedded browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Motrane 6"));

    motrane::DialogMessageBoxes messages;
    QNetworkAccessManager network;
    TfMain fMain({QApplication::applicationDirPath(), &messages, &motrane::makeWebEngineBrowser, &network});
    if (!fMain.FormCreate() || !fMain.isVisible())
        return 0;
    return app.exec();
}
