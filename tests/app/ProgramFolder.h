#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away program folder laid out as an installation: the small test word lists under
// Dicos/, the default skin, and the help and definition folders.
class ProgramFolder {
public:
    ProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    bool remove(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};
