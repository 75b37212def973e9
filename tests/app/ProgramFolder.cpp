/*
 * Lays out the temporary folder held by ProgramFolder as an installation: the constructor copies
 * the word lists and skins into it and makes the Aide and Definitions folders, and write, read and
 * remove all take paths relative to it through file().
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The target keeps the part of each path past `from`, so subfolders reappear under `to`;
        // mkpath runs first because QFile::copy creates no folders.
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}
}  // namespace

ProgramFolder::ProgramFolder(const QString& dicos)
{
    copyTree(dicos, dir_.filePath(QStringLiteral("Dicos")));
    copyTree(QStringLiteral(MOTRANE_SOURCE_DIR "/Skins"), dir_.filePath(QStringLiteral("Skins")));
    QDir(dir_.path()).mkpath(QStringLiteral("Aide"));
    QDir(dir_.path()).mkpath(QStringLiteral("Definitions"));
}

bool ProgramFolder::remove(const QString& relative) const { return QFile::remove(file(relative)); }

void ProgramFolder::write(const QString& relative, const QByteArray& bytes) const
{
    QFile f(file(relative));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QByteArray ProgramFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
