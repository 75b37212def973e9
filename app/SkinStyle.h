#pragma once

#include <QString>
#include <QStringList>

namespace motrane {

// Skins are Qt style sheets stored as Skins/<name>.skn beside the program.
class SkinStyle {
public:
    explicit SkinStyle(QString skinsFolder);

    // Skin names (file names without ".skn"), sorted.
    QStringList available() const;

    // Applies the skin to the whole application; false when its file cannot be read.
    bool apply(const QString& name) const;

private:
    QString folder_;
};

}  // namespace motrane
