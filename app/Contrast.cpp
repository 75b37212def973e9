#include "app/Contrast.h"

#include <algorithm>
#include <cmath>

namespace motrane {

double relativeLuminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    // Toward black on a light background, toward white on a dark one, one step of lightness at a
    // time: the first colour that reads is the nearest to the one wanted.
    const bool lighten = relativeLuminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += lighten ? 1 : -1) {
        const QColor step = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (contrastRatio(step, background) >= ratio)
            return step;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace motrane
