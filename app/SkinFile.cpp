/*
 * Turns the bytes of a skin file into a SkinFile, or into the first problem found with its line.
 * parseSkin checks that the bytes are UTF-8 text without NUL bytes. It then reads trimmed lines
 * through a header section ([Skin], holding Format and Description) and a [Colours] section of
 * Name = #colour lines. At [Style] it checks the required colours and hands the rest of the text
 * to expandStyleSheet. expandStyleSheet scans the sheet one character at a time, replaces @Name by
 * the colours read so far and checks the rule structure. Every refusal goes through refused;
 * SkinFile::palette later maps the named colours onto palette roles.
 */
#include "app/SkinFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace motrane {

namespace {

// A failed outcome: only problem, line and detail are set, and the skin stays default-constructed.
SkinParse refused(SkinProblem problem, int line, QString detail = {})
{
    SkinParse parse;
    parse.problem = problem;
    parse.line = line;
    parse.detail = std::move(detail);
    return parse;
}

// ASCII letters only; a colour name starts with one and goes on with letters or digits.
bool isNameStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isNameChar(QChar c) { return isNameStart(c) || (c >= u'0' && c <= u'9'); }

// An empty text or one starting with a digit is refused, so "@" alone or "@1x" is not a name.
bool isName(const QString& text)
{
    if (text.isEmpty() || !isNameStart(text.front()))
        return false;
    return std::all_of(text.begin(), text.end(), isNameChar);
}

// "#rrggbb" or "#aarrggbb", nothing else: a skin names its colours exactly.
bool readColour(const QString& text, QColor& colour)
{
    // Anchored, so "#fff", "#fffffff" or trailing text fail before QColor sees them.
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!hex.match(text).hasMatch())
        return false;
    // Eight digits are read as alpha first: "#80ff0000" is half-transparent red.
    colour = QColor::fromString(text);
    return colour.isValid();
}

// A CSS property name: letters, digits and dashes, starting with a letter or a dash.
bool isPropertyName(const QString& text)
{
    // A leading dash must be followed by a letter, so "-" alone or "--x" is refused.
    static const QRegularExpression property(QStringLiteral("^-?[A-Za-z][A-Za-z0-9-]*$"));
    return property.match(text).hasMatch();
}

// Replaces every @Name of `sheet` (outside comments and strings) by its colour and checks that
// the result is a flat list of "selector { property: value; ... }" rules. `firstLine` is the
// file line the sheet starts on, for the messages.
SkinParse expandStyleSheet(const QString& sheet, int firstLine, const QMap<QString, QColor>& colours)
{
    // The expanded sheet: every character is copied, comments and strings included, with @Name
    // swapped for its colour.
    QString out;
    out.reserve(sheet.size());
    // Counts newlines from `firstLine`, so a message names the file line and not the line within
    // the sheet.
    int line = firstLine;
    int blockLine = 0;       // line of the open brace, 0 outside a rule
    int commentLine = 0;     // line of the open comment, 0 outside one
    QChar quote;             // the open string's quote, null outside one
    int quoteLine = 0;
    QString selector;        // text before the open brace, comments left out
    int selectorLine = 0;    // line where that text begins
    QString declaration;     // the declaration being read, comments left out
    bool anyRule = false;

    // Text that counts toward structure goes to the open declaration inside a rule, or to the
    // pending selector outside one. Comments never reach it, so a selector made only of a comment
    // is empty and its brace is refused.
    auto keep = [&](const QString& piece) {
        if (blockLine) {
            declaration += piece;
            return;
        }
        if (selectorLine == 0 && !piece.trimmed().isEmpty())
            selectorLine = line;
        selector += piece;
    };
    // Checks the declaration ended by ";" or "}". An empty one (";;" or "; }") passes; otherwise
    // it needs a property name before the first colon and some value after it. "color: #ffffff"
    // passes, ": red" fails (colon at 0) and "color:" fails (no value).
    auto checkDeclaration = [&]() -> bool {
        const QString text = declaration.trimmed();
        declaration.clear();
        if (text.isEmpty())
            return true;
        const qsizetype colon = text.indexOf(u':');
        if (colon <= 0)
            return false;
        return isPropertyName(text.left(colon).trimmed()) && !text.mid(colon + 1).trimmed().isEmpty();
    };

    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet[i];
        const QChar next = i + 1 < sheet.size() ? sheet[i + 1] : QChar();
        // The line is counted before the character is handled, so a newline belongs to the line it
        // starts.
        if (c == u'\n')
            ++line;

        if (commentLine) {
            out += c;
            if (c == u'*' && next == u'/') {
                out += next;
                ++i;
                commentLine = 0;
            }
            continue;
        }
        // Inside a string, braces, semicolons and @ are plain text. A backslash carries the next
        // character along, so an escaped quote does not close the string. A raw newline refuses
        // the sheet at the string's first line.
        if (!quote.isNull()) {
            out += c;
            keep(c);
            if (c == u'\n')
                return refused(SkinProblem::BadStyleSheet, quoteLine, QStringLiteral("\""));
            if (c == u'\\' && !next.isNull()) {
                out += next;
                keep(next);
                ++i;
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if (c == u'/' && next == u'*') {
            out += c;
            out += next;
            ++i;
            commentLine = line;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            quoteLine = line;
            out += c;
            keep(c);
            continue;
        }
        // The name runs over letters and digits, and it is looked up only among the [Colours]
        // already read.
        if (c == u'@') {
            qsizetype end = i + 1;
            while (end < sheet.size() && isNameChar(sheet[end]))
                ++end;
            const QString name = sheet.mid(i + 1, end - i - 1);
            if (!isName(name))
                return refused(SkinProblem::BadStyleSheet, line, QStringLiteral("@"));
            const auto found = colours.constFind(name);
            if (found == colours.constEnd())
                return refused(SkinProblem::UnknownColour, line, QLatin1Char('@') + name);
            // An opaque colour is written as #rrggbb and any other as #aarrggbb, so alpha is kept.
            const QString value = found->alpha() == 255 ? found->name(QColor::HexRgb) : found->name(QColor::HexArgb);
            out += value;
            keep(value);
            // Leaves i on the last name character, so the loop's ++i resumes just after the name.
            i = end - 1;
            continue;
        }
        out += c;
        // Rules are flat: a second "{" inside a rule, or a "{" with no selector text before it, is
        // refused.
        if (c == u'{') {
            if (blockLine)
                return refused(SkinProblem::BadStyleSheet, line, QStringLiteral("{"));
            if (selector.trimmed().isEmpty())
                return refused(SkinProblem::BadStyleSheet, line, QStringLiteral("{"));
            selector.clear();
            selectorLine = 0;
            blockLine = line;
        } else if (c == u'}') {
            if (!blockLine)
                return refused(SkinProblem::BadStyleSheet, line, QStringLiteral("}"));
            if (!checkDeclaration())
                return refused(SkinProblem::BadStyleSheet, line, QStringLiteral("}"));
            blockLine = 0;
            anyRule = true;
        } else if (c == u';') {
            if (!blockLine || !checkDeclaration())
                return refused(SkinProblem::BadStyleSheet, line, QStringLiteral(";"));
        } else {
            keep(c);
        }
    }
    // End checks in order: open comment, open string, open rule, then selector text with no rule
    // after it (up to 40 characters shown). A sheet with no rule at all, for example only
    // comments, is NoStyleSheet.
    if (commentLine)
        return refused(SkinProblem::BadStyleSheet, commentLine, QStringLiteral("/*"));
    if (!quote.isNull())
        return refused(SkinProblem::BadStyleSheet, quoteLine, QString(quote));
    if (blockLine)
        return refused(SkinProblem::BadStyleSheet, blockLine, QStringLiteral("{"));
    if (!selector.trimmed().isEmpty())
        return refused(SkinProblem::BadStyleSheet, selectorLine, selector.trimmed().left(40));
    if (!anyRule)
        return refused(SkinProblem::NoStyleSheet, firstLine);

    // Only the style sheet is set here; parseSkin adds the description and colours.
    SkinParse parse;
    parse.skin.styleSheet = out;
    return parse;
}

}  // namespace

// Twelve names. parseSkin refuses a skin lacking any of them when it reaches [Style], and
// palette() relies on their being there.
const QStringList& requiredSkinColours()
{
    static const QStringList names = {
        QStringLiteral("Window"),      QStringLiteral("WindowText"),  QStringLiteral("Base"),
        QStringLiteral("AlternateBase"), QStringLiteral("Text"),      QStringLiteral("Button"),
        QStringLiteral("ButtonText"),  QStringLiteral("Accent"),      QStringLiteral("AccentText"),
        QStringLiteral("ToolTipBase"), QStringLiteral("ToolTipText"), QStringLiteral("Disabled"),
    };
    return names;
}

QPalette SkinFile::palette() const
{
    // A name absent from the map yields a default-constructed QColor.
    auto colour = [this](const char* name) { return colours.value(QLatin1String(name)); };
    // This constructor derives the other roles from button and window; the lines after it replace
    // most of them.
    QPalette p(colour("Button"), colour("Window"));
    p.setColor(QPalette::WindowText, colour("WindowText"));
    p.setColor(QPalette::Base, colour("Base"));
    p.setColor(QPalette::AlternateBase, colour("AlternateBase"));
    p.setColor(QPalette::Text, colour("Text"));
    p.setColor(QPalette::ButtonText, colour("ButtonText"));
    p.setColor(QPalette::Highlight, colour("Accent"));
    p.setColor(QPalette::HighlightedText, colour("AccentText"));
    p.setColor(QPalette::ToolTipBase, colour("ToolTipBase"));
    p.setColor(QPalette::ToolTipText, colour("ToolTipText"));
    p.setColor(QPalette::PlaceholderText, colour("Disabled"));
    // Link is optional: without it, links take the Accent colour.
    p.setColor(QPalette::Link, colours.value(QStringLiteral("Link"), colour("Accent")));
    p.setColor(QPalette::LinkVisited, colours.value(QStringLiteral("Link"), colour("Accent")));
    // Disabled text roles all take the Disabled colour, in the disabled group only.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, colour("Disabled"));
    return p;
}

SkinParse parseSkin(const QByteArray& bytes)
{
    // A NUL byte is refused before decoding, even though it would be valid UTF-8.
    if (bytes.contains('\0'))
        return refused(SkinProblem::NotText, 0);
    // Stateless, and the error flag is read after decoding the whole buffer, so any invalid
    // sequence refuses the file.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError())
        return refused(SkinProblem::NotText, 0);
    // A leading byte order mark is dropped, so "[Skin]" still matches on the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    enum class Section { Before, Skin, Colours };
    Section section = Section::Before;
    SkinFile skin;
    int formatLine = 0;
    bool formatSeen = false;
    int lineNumber = 0;
    qsizetype at = 0;
    // The `<=` reads a last line that has no newline. A text ending in "\n" gives one more empty
    // line, and empty lines are skipped.
    while (at <= text.size()) {
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0)
            end = text.size();
        ++lineNumber;
        const QString line = text.mid(at, end - at).trimmed();
        at = end + 1;
        // "#" and ";" comment lines apply only to the header: everything after [Style] goes whole
        // to expandStyleSheet.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;

        if (line.startsWith(u'[')) {
            // The first line that is neither blank nor a comment must be exactly "[Skin]". A later
            // "[Skin]" falls through to BadLine.
            if (line == QLatin1String("[Skin]") && section == Section::Before) {
                section = Section::Skin;
                formatLine = lineNumber;
                continue;
            }
            if (section == Section::Before)
                return refused(SkinProblem::NoHeader, lineNumber, line.left(40));
            if (line == QLatin1String("[Colours]")) {
                section = Section::Colours;
                continue;
            }
            if (line == QLatin1String("[Style]")) {
                // With no Format line, the [Skin] line is the one reported.
                if (!formatSeen)
                    return refused(SkinProblem::UnsupportedFormat, formatLine);
                for (const QString& name : requiredSkinColours())
                    if (!skin.colours.contains(name))
                        return refused(SkinProblem::MissingColour, lineNumber, name);
                // `at` passes the end when [Style] is the last line without a newline; the sheet
                // is then empty and becomes NoStyleSheet.
                const QString sheet = at <= text.size() ? text.mid(at) : QString();
                // The sheet starts on the line after [Style], so its messages go on with the
                // file's numbering.
                SkinParse parse = expandStyleSheet(sheet, lineNumber + 1, skin.colours);
                if (!parse.ok())
                    return parse;
                parse.skin.description = skin.description;
                parse.skin.colours = skin.colours;
                return parse;
            }
            return refused(SkinProblem::BadLine, lineNumber, line.left(40));
        }
        if (section == Section::Before)
            return refused(SkinProblem::NoHeader, lineNumber, line.left(40));

        // Splits at the first "=", so a value may hold "="; an empty key (equals at 0) is refused.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            return refused(SkinProblem::BadLine, lineNumber, line.left(40));
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (section == Section::Skin) {
            // Format must be exactly "1". Description may repeat, and the last one wins.
            if (key == QLatin1String("Format")) {
                if (value != QLatin1String("1"))
                    return refused(SkinProblem::UnsupportedFormat, lineNumber, value.left(40));
                formatSeen = true;
            } else if (key == QLatin1String("Description")) {
                skin.description = value;
            } else {
                return refused(SkinProblem::BadLine, lineNumber, key.left(40));
            }
            continue;
        }
        // Colour names are case-sensitive and may not repeat. Names beyond the required ones, such
        // as Link, are accepted.
        if (!isName(key) || skin.colours.contains(key))
            return refused(SkinProblem::BadLine, lineNumber, key.left(40));
        QColor colour;
        if (!readColour(value, colour))
            return refused(SkinProblem::BadColour, lineNumber, value.left(40));
        skin.colours.insert(key, colour);
    }
    // Reaching the end without [Style]: NoHeader if not even [Skin] was seen (an empty file
    // included), NoStyleSheet otherwise.
    if (section == Section::Before)
        return refused(SkinProblem::NoHeader, 0);
    return refused(SkinProblem::NoStyleSheet, 0);
}

}  // namespace motrane
