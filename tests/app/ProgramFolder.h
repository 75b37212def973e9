#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away program folder laid out as an installation: word lists under Dicos/ (the small
// test lists unless another Dicos folder is named), the skins, and the help and definition folders.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& dicos = QStringLiteral(MOTRANE_TEST_DATA "/mini/Dicos"));

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    bool remove(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};
