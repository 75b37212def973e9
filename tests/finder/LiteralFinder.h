#pragma once

#include "finder/FinderQuery.h"
#include "finder/FinderResult.h"
#include "lexicon/WordLists.h"

namespace motrane::test {

// The word search written the slow way, word by word with string copies, as the rules read:
// the twin that the engine is compared with. It never stops early.
FinderResult literalSearch(const WordLists& lists, const FinderQuery& query);

}  // namespace motrane::test
