#pragma once

#include <QString>
#include <QTemporaryDir>

#include "lexicon/Places.h"

// A throw-away home for one test: HOME and the XDG configuration, cache and data folders
// (config/, cache/, data/) under a temporary folder, given to the window as its environment.
class UserHome {
public:
    enum Kind {
        Writable,
        ConfigurationUnwritable,  // config/ is a file: the user's configuration folder cannot be made
        DataUnwritable,           // data/ is a file: no list can be imported
    };
    explicit UserHome(Kind kind = Writable);

    motrane::Places::Environment environment() const;
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};
