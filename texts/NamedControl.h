#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace motrane {

// Gives a control the object name by which the language switch and the tests find it.
template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A new control of `parent`, named, and placed at `geometry` when one is given.
template <class Control>
Control* makeControl(QWidget* parent, const char* name, const QRect& geometry = QRect())
{
    auto* control = named(new Control(parent), name);
    if (geometry.isValid())
        control->setGeometry(geometry);
    return control;
}

}  // namespace motrane
