/*
 * Gives each test a temporary home folder and exposes it as a lookup of environment variables. The
 * constructor can put a plain file where config/ or data/ would go, environment() maps HOME and
 * the three XDG folder names to paths inside the folder, and read() returns a file's bytes.
 */
#include "UserHome.h"

#include <QFile>
#include <map>

UserHome::UserHome(Kind kind)
{
    // An empty file named config or data takes that path, so no folder can later be made there.
    if (kind != Writable) {
        QFile blocker(file(kind == ConfigurationUnwritable ? QStringLiteral("config") : QStringLiteral("data")));
        blocker.open(QIODevice::WriteOnly);
    }
}

motrane::Places::Environment UserHome::environment() const
{
    const std::map<std::string, std::string> variables{
        {"HOME", QFile::encodeName(path()).toStdString()},
        {"XDG_CONFIG_HOME", QFile::encodeName(file(QStringLiteral("config"))).toStdString()},
        {"XDG_CACHE_HOME", QFile::encodeName(file(QStringLiteral("cache"))).toStdString()},
        {"XDG_DATA_HOME", QFile::encodeName(file(QStringLiteral("data"))).toStdString()},
    };
    // Any other name gives nullopt, as if it were unset.
    return [variables](const char* name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        if (it == variables.end())
            return std::nullopt;
        return it->second;
    };
}

QByteArray UserHome::read(const QString& relative) const
{
    QFile f(file(relative));
    // A missing or unreadable file reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
