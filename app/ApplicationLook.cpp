#include "app/ApplicationLook.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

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

bool speakQtDialogsIn(Language language)
{
    // One translator at a time, kept as a child of the application under a name of its own.
    const QString name = QStringLiteral("motrane-qt-dialogs");
    delete qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    if (language != Language::French)
        return language == Language::English;
    auto* translator = new QTranslator(qApp);
    translator->setObjectName(name);
    if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace motrane
