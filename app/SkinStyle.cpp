#include "app/SkinStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace motrane {

SkinStyle::SkinStyle(QString skinsFolder) : folder_(std::move(skinsFolder)) {}

QStringList SkinStyle::available() const
{
    QStringList names;
    const QStringList files = QDir(folder_).entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names << file.left(file.size() - 4);
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool SkinStyle::apply(const QString& name) const
{
    QFile file(QDir(folder_).filePath(name + QStringLiteral(".skn")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

}  // namespace motrane
