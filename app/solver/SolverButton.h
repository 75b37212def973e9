#pragma once

#include <QPushButton>

#include "texts/NamedControl.h"

namespace motrane {

// A button of the solver window, named and placed as makeControl makes it, which Enter in one of
// the window's fields never presses.
inline QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setAutoDefault(false);
    return button;
}

}  // namespace motrane
