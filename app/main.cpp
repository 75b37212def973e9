#include <QApplication>

#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Motrane 6"));

    motrane::DialogMessageBoxes messages;
    TfMain fMain({QApplication::applicationDirPath(), &messages});
    if (!fMain.FormCreate() || !fMain.isVisible())
        return 0;
    return app.exec();
}
