#include "app/ElidedLabel.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetrics>

namespace motrane {

void ElidedLabel::setText(const QString& text)
{
    full_ = text;
    setToolTip(text.trimmed().isEmpty() ? QString() : text);
    updateGeometry();
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis and little more: the bar decides the width.
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right() + 2 * std::max(0, indent()),
            QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Rounded up: a text whose width has a fraction of a pixel more than the room would be elided.
    const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(full_)));
    return {textWidth + margins.left() + margins.right() + 2 * std::max(0, indent()),
            QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A skin may bring another font or other padding.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    // A line break would show as a second line cut in half.
    QString line = full_;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QLabel::setText(fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, contentsRect().width())));
}

}  // namespace motrane
