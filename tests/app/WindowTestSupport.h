#pragma once

#include <QByteArray>

// A configuration file: window at (10, 20), standard layout, the Cooller skin, the pair given.
QByteArray configText(const char* langue, const char* dicoref, const char* extra = "");
