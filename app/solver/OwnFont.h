#pragma once

#include <QString>

class QFont;
class QWidget;

namespace motrane {

// Gives `widget` a font of its own that a skin's style sheet does not replace (the tiles'
// letters, the fixed-pitch rack and board texts).
void setOwnFont(QWidget* widget, const QFont& font);
// The style sheet rules that give a widget `font`, for a widget that sets more rules of its own.
QString fontRules(const QFont& font);

// The system's fixed-pitch font at `pointSize`.
QFont fixedPitchFont(int pointSize);

}  // namespace motrane
