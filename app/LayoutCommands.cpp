/*
 * Carries out the main window's layout menu commands through a MainWindowLayout, and handles the
 * page changes and resizes of the compact layout's tab control. Each command first checks that its
 * menu item is ticked; if it is not (the exclusive-optional group unticks an item that is chosen
 * again), it ticks the item back and returns without rearranging. The resizing_ flag is set around
 * every resize done by the rules, so FormResize and callers of resizing() ignore the resize events
 * that follow. An event filter on the tab bar asks PageControl3Changing before a press, wheel turn
 * or key can change the page. The window's old_hauteur holds the results page's height between
 * page changes.
 */
#include "app/LayoutCommands.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "app/IniFile.h"
#include "app/Motrane_main.h"
#include "app/finder/QueryPanel.h"

namespace motrane {

// The window's PageControl3 must already exist: its tab bar is filtered from construction on.
LayoutCommands::LayoutCommands(TfMain& window) : QObject(&window), window_(window), layout_(&window)
{
    tabs_ = window_.PageControl3->tabBar();
    tabs_->installEventFilter(this);
}

MainWindowLayout::Arrangement LayoutCommands::arrangement() const
{
    using A = MainWindowLayout::Arrangement;
    if (window_.Standard1->isChecked())
        return A::Standard;
    if (window_.Onglets1->isChecked())
        return A::Compact;
    if (window_.Verticale1->isChecked())
        return A::Vertical;
    // None is possible because the layout group lets every item be unticked.
    return A::None;
}

void LayoutCommands::applyLayoutInForce()
{
    // The item found ticked makes its command skip the re-tick branch and rearrange.
    switch (arrangement()) {
    case MainWindowLayout::Arrangement::Standard:
        Standard1Click();
        break;
    case MainWindowLayout::Arrangement::Compact:
        Onglets1Click();
        break;
    case MainWindowLayout::Arrangement::Vertical:
        Apparencedelafentreverticale1Click();
        break;
    case MainWindowLayout::Arrangement::None:
        break;
    }
}

void LayoutCommands::arrangeForSkin()
{
    // The flag is raised around the rearrangement so the resize events it causes do not reach
    // FormResize's rules.
    resizing_ = true;
    layout_.arrangeForSkin(arrangement(), window_.old_hauteur);
    resizing_ = false;
}

QPoint LayoutCommands::configuredPlace() const
{
    IniFile ini(window_.places().configurationFile());
    ini.load();
    // Without a screen, a 1024 by 768 work area is assumed. For example, a 1280 by 1024 area and a
    // 735 by 540 frame give the defaults left (1280-735)/2 = 272 and top (1024-540)/2 = 242.
    const QRect work = window_.screen() ? window_.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = window_.frameGeometry().size();
    return {ini.readInteger("Fenetre", "Left", (work.width() - size.width()) / 2),
            ini.readInteger("Fenetre", "Top", (work.height() - size.height()) / 2)};
}

void LayoutCommands::Standard1Click()
{
    // An unticked item here means the ticked layout was chosen again; ticking it back is the only
    // effect.
    if (!window_.Standard1->isChecked()) {
        window_.Standard1->setChecked(true);
        return;
    }
    window_.redim = true;
    resizing_ = true;
    layout_.placeStandard();
    resizing_ = false;
    // The window is moved only after it has been placed, so that configuredPlace centres the new
    // frame size.
    window_.move(configuredPlace());
    window_.Combo_skinChange();
    layout_.keepOnScreen(true);
    window_.query->btnLancerRech->show();
}

void LayoutCommands::Onglets1Click()
{
    if (!window_.Onglets1->isChecked()) {
        window_.Onglets1->setChecked(true);
        return;
    }
    window_.redim = true;
    // The results page starts again from its standard height rather than from whatever height was
    // saved before.
    window_.old_hauteur = MainWindowLayout::kResultsPageHeight;
    resizing_ = true;
    layout_.placeCompact();
    {
        // With signals blocked, the switch to the rack page does not trigger PageControl3Change
        // partway through the placing; pageChange is called explicitly just after.
        const QSignalBlocker quiet(window_.PageControl3);
        window_.PageControl3->setCurrentIndex(MainWindowLayout::kRackPage);
    }
    layout_.pageChange(window_.old_hauteur);
    resizing_ = false;
    layout_.centreOnScreen();
    window_.Combo_skinChange();
}

void LayoutCommands::Apparencedelafentreverticale1Click()
{
    if (!window_.Verticale1->isChecked()) {
        window_.Verticale1->setChecked(true);
        return;
    }
    window_.redim = true;
    // The vertical layout is built on the standard one: Standard is ticked and its command run,
    // and then Verticale1 is ticked again (the exclusive group had unticked it) so arrangement()
    // reports Vertical.
    window_.Standard1->setChecked(true);
    Standard1Click();
    window_.Verticale1->setChecked(true);
    resizing_ = true;
    layout_.placeVertical();
    resizing_ = false;
    window_.Combo_skinChange();
}

void LayoutCommands::PageControl3Change()
{
    // Page changes only resize the window in the compact layout.
    if (!window_.Onglets1->isChecked())
        return;
    resizing_ = true;
    layout_.pageChange(window_.old_hauteur);
    resizing_ = false;
    // resizing_ has already been cleared, so FormResize applies the results page's own sizing.
    if (window_.PageControl3->currentIndex() == MainWindowLayout::kResultsPage)
        FormResize();
}

bool LayoutCommands::PageControl3Changing(int newPage)
{
    // When the results page is left, its current frame height is saved so that pageChange can give
    // it back on return.
    if (window_.PageControl3->currentIndex() == MainWindowLayout::kResultsPage)
        window_.old_hauteur = window_.frameGeometry().height();
    // A running search lets messages through: the page it shows stays until it ends.
    return window_.stop || newPage == window_.PageControl3->currentIndex();
}

void LayoutCommands::FormResize()
{
    // Nested resizes from the rules themselves, other layouts and other pages are ignored.
    if (resizing_ || !window_.Onglets1->isChecked() ||
        window_.PageControl3->currentIndex() != MainWindowLayout::kResultsPage)
        return;
    resizing_ = true;
    layout_.resizeResultsPage();
    resizing_ = false;
}

bool LayoutCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Only the player's own presses, wheel turns and keys reach the window: the tab bar also sends
    // events while the window is being destroyed, when none of its parts may be touched.
    const QEvent::Type type = event->type();
    if (watched == tabs_ &&
        (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress)) {
        // Some other page, by wheel or keys, or the page of the tab pressed.
        const int target =
            type == QEvent::MouseButtonPress ? tabs_->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : -2;
        // A refused change swallows the event, so the tab bar never switches the page.
        if (target != -1 && target != window_.PageControl3->currentIndex() && !PageControl3Changing(target))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace motrane
