#include "app/UpDown.h"

#include <algorithm>

#include <QToolButton>
#include <QVBoxLayout>

namespace motrane {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setIconSize(QSize(7, 7));
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , up_(arrowButton(Qt::UpArrow, this))
    , down_(arrowButton(Qt::DownArrow, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { setPosition(position_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setPosition(position_ - 1); });
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

void UpDown::setPosition(int position)
{
    const int kept = std::clamp(position, minimum_, maximum_);
    if (kept == position_)
        return;
    position_ = kept;
    emit positionChanged(position_);
}

}  // namespace motrane
