#pragma once

class QApplication;

namespace motrane {

// Gives the application its name, its icon on every window, and the widget style the skins are
// written for. Called once, before any window is made.
void prepareApplication(QApplication& app);

}  // namespace motrane
