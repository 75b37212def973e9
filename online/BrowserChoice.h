#pragma once

#include "online/WebBrowser.h"

namespace motrane {

// What decides whether the embedded web engine can start on this machine.
struct BrowserConditions {
    bool root = false;              // the program runs with an effective user id of 0
    bool sandboxTurnedOff = false;  // the player turned the engine's sandbox off through its variables
    bool helperPresent = true;      // the engine's helper program is installed
};

// The conditions of the running program, from its user id, its environment and Qt's folders.
BrowserConditions currentBrowserConditions();

// Whether the web engine can start: it needs its helper, and as root it refuses to start with its
// sandbox on (we never turn the sandbox off ourselves).
bool webEngineCanStart(const BrowserConditions& conditions);

// The browser of the web page windows under `conditions`: the web engine where it can start, the
// simple local-page browser otherwise.
BrowserFactory browserFactoryFor(const BrowserConditions& conditions);

}  // namespace motrane
