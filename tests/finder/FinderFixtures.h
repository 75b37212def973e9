#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "finder/FinderQuery.h"
#include "lexicon/WordLists.h"

namespace motrane::test {

// Lists filled line by line, each line given with the length of the list it goes into (a line
// may be of another length, as a faulty dictionary file could hold).
void fillRaw(WordLists& lists, const std::vector<std::pair<int, std::string>>& lines);

// A small list with the awkward cases: a word twice in a row and twice apart, lines in lower
// case, with a digit, a foreign byte, a NUL or of the wrong length (one of them just before the
// same word at the head of the next shorter list), and lengths with no word at all.
void fillAwkwardLists(WordLists& lists);

// A query drawn at random over every kind of constraint, its letters taken mostly from `lists`
// so that many queries find words.
FinderQuery randomQuery(std::mt19937& random, const WordLists& lists, Language language);

// Loads the small sample of a real word list kept in tests/data/solver-small.
void loadSampleLists(WordLists& lists, const std::string& dicoref);

}  // namespace motrane::test
