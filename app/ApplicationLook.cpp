#include "app/ApplicationLook.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace motrane {

void prepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Motrane 6"));
    QApplication::setDesktopFileName(QStringLiteral("motrane"));
    // The skins style the Fusion widgets; the same style everywhere makes them look alike everywhere.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/motrane/icons/motrane-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

}  // namespace motrane
