#pragma once

#include <QColor>

namespace motrane {

// The relative luminance of a colour as the accessibility guidelines define it: 0 black, 1 white.
double relativeLuminance(const QColor& colour);

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `wanted` when it stands out from `background` by `ratio` at least; otherwise the colour of the
// same hue, darker on a light background or lighter on a dark one, that first does.
QColor readableOn(const QColor& wanted, const QColor& background, double ratio = 4.5);

}  // namespace motrane
