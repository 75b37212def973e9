/*
 * Builds the hover texts of solver tiles: valueLabel works out a tile's score on its square,
 * tileValueHint puts the localized prefix before it, and boardTileHint adds two localized lines of
 * handling help.
 */
#include "app/solver/TileHints.h"

#include "texts/SolverMessages.h"

namespace motrane {

namespace {
QString message(SolverMessage id, Language language) { return QString::fromUtf8(solverMessage(id, language)); }
}  // namespace

QString valueLabel(int value, char premium)
{
    // Any premium code other than '1' or '2' keeps the factor at 1; for example, value 10 with
    // code '2' gives "10 x 3 = 30 Pts".
    const int factor = premium == '1' ? 2 : premium == '2' ? 3 : 1;
    const int total = value * factor;
    QString label = QString::number(value);
    if (factor > 1)
        label += QStringLiteral(" x %1 = %2").arg(factor).arg(total);
    // The singular goes by the multiplied total: value 1 on '1' gives 2, so "Pts"; a blank gives
    // "0 Pt".
    return label + (total < 2 ? QStringLiteral(" Pt") : QStringLiteral(" Pts"));
}

QString tileValueHint(char letter, bool blank, char premium, Language language)
{
    const int value = blank ? 0 : letterValue(letter, language);
    return message(SolverMessage::ValuePrefix, language) + valueLabel(value, premium);
}

QString boardTileHint(char letter, bool blank, char premium, Language language)
{
    return tileValueHint(letter, blank, premium, language) + QLatin1Char('\n') +
           message(SolverMessage::TileRemoveHint, language) + QLatin1Char('\n') +
           message(SolverMessage::TileBlankHint, language);
}

}  // namespace motrane
