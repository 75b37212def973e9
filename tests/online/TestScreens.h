#pragma once

#include <QByteArray>

// Window tests run on the offscreen platform with two screens, a large and a small one, unless
// the platform was chosen by whoever runs them.
inline void useOffscreenScreens()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MOTRANE_SCREENS_FILE);
}
