#pragma once

#include <QString>
#include <QStringList>

#include "app/SkinFile.h"
#include "lexicon/LetterValues.h"

namespace motrane {

// Skins are files Skins/<name>.skn beside the program (format in README, "Skins"): a palette
// and a Qt style sheet that together restyle every window of the application.
class SkinStyle {
public:
    explicit SkinStyle(QString skinsFolder);

    // Skin names (file names without ".skn"), sorted.
    QStringList available() const;

    // Reads and checks the skin `name`; nothing is applied.
    SkinParse load(const QString& name) const;

    // Reads the skin `name` and, when it is sound, makes it the look of the whole application;
    // when it is not, the look stays as it was and the result says why.
    SkinParse apply(const QString& name) const;

    // Makes `skin` the look of the whole application: its palette, then its style sheet.
    static void install(const SkinFile& skin);

    // A status text in `language` saying that the skin `name` was refused, why, and that the
    // current skin stays.
    static QString problemText(const SkinParse& parse, const QString& name, Language language);

private:
    QString folder_;
};

}  // namespace motrane
