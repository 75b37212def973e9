#pragma once

#include <QIcon>

namespace motrane {

// The magnifying glass shown on the button of a look-up edit.
QIcon searchIcon();

}  // namespace motrane
