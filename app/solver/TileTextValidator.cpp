/*
 * Checks and upper-cases the text of a solver edit, refusing it whole on the first character it
 * does not allow.
 */
#include "app/solver/TileTextValidator.h"

namespace motrane {

TileTextValidator::TileTextValidator(Allowed allowed, QObject* parent)
    : QValidator(parent)
    , allowed_(allowed)
{
}

QValidator::State TileTextValidator::validate(QString& input, int&) const
{
    // Only ASCII: some letters turn into two capitals ("ß" into "SS").
    for (QChar c : input) {
        if (c.unicode() > 0x7F)
            return Invalid;
    }
    // Upper-casing writes back into the edit, so typed letters appear as capitals.
    input = input.toUpper();
    int spaces = 0;
    for (QChar c : input) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            continue;
        // Every space is counted, so the text is refused once the count passes the limit: with one
        // space allowed, "A B C" fails at its second space.
        if (c == QLatin1Char(' ') && ++spaces <= allowed_.spaces)
            continue;
        if (c == QLatin1Char('.') && allowed_.fullStops)
            continue;
        return Invalid;
    }
    return Acceptable;
}

}  // namespace motrane
