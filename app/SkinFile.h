#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QPalette>
#include <QString>

namespace motrane {

// Why a skin file was refused.
enum class SkinProblem {
    None,
    Missing,            // no such file
    Unreadable,         // not a regular file, or reading failed
    TooLarge,           // over the size bound of a skin
    NotText,            // not UTF-8 text, or holds a NUL byte
    NoHeader,           // the first line is not "[Skin]"
    UnsupportedFormat,  // "Format" missing or other than 1
    BadLine,            // a line of the header that is not understood
    BadColour,          // a colour that is not #rrggbb or #aarrggbb
    MissingColour,      // one of the colours every skin gives is absent
    UnknownColour,      // the style sheet names a colour the skin does not define
    NoStyleSheet,       // no "[Style]" section, or an empty one
    BadStyleSheet,      // unbalanced braces, an unclosed comment or string, a declaration without a value
};

// A skin as read from its file: named colours and a Qt style sheet.
struct SkinFile {
    QString description;
    QMap<QString, QColor> colours;  // by name, as the file writes them
    QString styleSheet;             // every @Name already replaced by its colour

    // The application palette of the skin: the colours every skin gives, on their roles.
    QPalette palette() const;
};

// The outcome of reading a skin: the skin, or the problem with the line it was found on.
struct SkinParse {
    SkinProblem problem = SkinProblem::None;
    int line = 0;     // 1-based line of the file at fault; 0 when the whole file is
    QString detail;   // the name or text at fault, when there is one
    SkinFile skin;

    bool ok() const { return problem == SkinProblem::None; }
};

// The colour names that every skin must define (see README, "Skins").
const QStringList& requiredSkinColours();

// Reads the bytes of a skin file; never throws.
SkinParse parseSkin(const QByteArray& bytes);

}  // namespace motrane
