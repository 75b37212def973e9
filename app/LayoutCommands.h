#pragma once

#include <QObject>
#include <QPoint>

#include "app/MainWindowLayout.h"

class QTabBar;
class TfMain;

namespace motrane {

// The main window's layout commands: the standard, compact and vertical arrangements of the
// "Apparence" menu, and the compact layout's page changes and resizing.
class LayoutCommands : public QObject {
    Q_OBJECT

public:
    explicit LayoutCommands(TfMain& window);

    // The arrangement ticked in the menu; None when none is.
    MainWindowLayout::Arrangement arrangement() const;
    // Runs the command of the arrangement ticked again.
    void applyLayoutInForce();
    // Arranges the controls for the skin in force (the look, its heights and the language's captions).
    void arrangeForSkin();
    // The window is being sized by the rules: its resize events are not the player's.
    bool resizing() const { return resizing_; }

    void Standard1Click();
    void Onglets1Click();
    void Apparencedelafentreverticale1Click();
    void PageControl3Change();
    // Asked before the compact page control shows page `newPage`; false refuses the change.
    bool PageControl3Changing(int newPage);
    void FormResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the configuration file places the window; centred on the work area where it says nothing.
    QPoint configuredPlace() const;

    TfMain& window_;
    QTabBar* tabs_ = nullptr;  // the compact layout's tabs, whose page changes are asked first
    MainWindowLayout layout_;
    bool resizing_ = false;
};

}  // namespace motrane
