#pragma once

#include <string>
#include <string_view>

namespace motrane {

// The text of a query field as the search reads it: UTF-8 text in capitals, one byte per
// character in the 8-bit code of the word lists (Latin-1). A character with no place in that
// code becomes '?'; a byte that is not valid UTF-8 is taken as the Latin-1 character it codes.
// The window and the command line both read their letters through it.
std::string searchLetters(std::string_view utf8);

}  // namespace motrane
