#include "app/UpDown.h"

#include <algorithm>

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "texts/NamedControl.h"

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

QLineEdit* makeNumberEdit(QWidget* parent, const char* name, const QRect& geometry, int value)
{
    auto* edit = makeControl<QLineEdit>(parent, name, geometry);
    edit->setMaxLength(2);
    edit->setAlignment(Qt::AlignCenter);
    edit->setText(QString::number(value));
    return edit;
}

UpDown* makeUpDownBeside(QLineEdit* edit, const char* name, int minimum, int maximum, int position)
{
    const QRect beside(edit->geometry().right() + 1, edit->y(), 15, edit->height());
    auto* upDown = makeControl<UpDown>(edit->parentWidget(), name, beside);
    upDown->setRange(minimum, maximum);
    upDown->setPosition(position);
    return upDown;
}

}  // namespace motrane
