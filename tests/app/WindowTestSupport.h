#pragma once

#include <QByteArray>

// A configuration file: window at (10, 20), standard layout, the Cooller skin, the pair given.
QByteArray configText(const char* langue, const char* dicoref, const char* extra = "");

// 676 words of four letters AAxy, a word list file's text: with AA and two jokers a search lists
// them all, long enough for several yields when the window yields every 256 words.
QByteArray manyFourLetterWords();
