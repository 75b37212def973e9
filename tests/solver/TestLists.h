#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "lexicon/WordLists.h"

namespace motrane::test {

// Word lists holding exactly `words`, each in the list of its length, in the order given.
void fillLists(WordLists& lists, std::initializer_list<std::string_view> words);

// Loads a word list from `dir`/Dicos, without an index folder; fails the running test when it cannot.
void loadLists(WordLists& lists, const std::string& dir, const std::string& dicoref);

// The small lists of tests/data/solver-small (a few thousand words of the real lists).
std::string smallListsDir();

// The folder holding the real lists (Dicos/), or empty when they are not there.
std::string realListsDir();

}  // namespace motrane::test
