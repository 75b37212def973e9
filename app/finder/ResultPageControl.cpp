#include "app/finder/ResultPageControl.h"

#include <QTabBar>

namespace motrane {

namespace {

class FixedWidthTabBar : public QTabBar {
public:
    explicit FixedWidthTabBar(QWidget* parent) : QTabBar(parent)
    {
        setElideMode(Qt::ElideNone);
        setUsesScrollButtons(false);
        setExpanding(false);
    }

    int width_ = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (width_ > 0)
            size.setWidth(width_);
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

}  // namespace

ResultPageControl::ResultPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new FixedWidthTabBar(this));
    tabBar()->setExpanding(false);  // the tab widget turns it on with its tab bar
    // Narrow tabs still show their two digits.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding-left: 0px; padding-right: 0px; min-width: 0px; }"));
}

void ResultPageControl::setTabWidth(int width)
{
    auto* bar = static_cast<FixedWidthTabBar*>(tabBar());
    if (bar->width_ == width)
        return;
    bar->width_ = width;
    // Setting the elide mode makes the bar lay its tabs out again with the new size hint.
    bar->setElideMode(Qt::ElideNone);
}

int ResultPageControl::tabWidth() const { return static_cast<const FixedWidthTabBar*>(tabBar())->width_; }

void ResultPageControl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    if (count() > 0)
        setTabWidth((width() - 4) / count());
}

}  // namespace motrane
