#pragma once

#include <string>

#include <gtest/gtest.h>

#include "solver/Board.h"
#include "solver/SearchRequest.h"
#include "solver/SearchResult.h"

namespace motrane::test {

// Success when both results list the same rows in the same order with the same scoremax and
// best_mot; otherwise a message naming the position, the request and the first difference.
::testing::AssertionResult sameResults(const SearchResult& engine, const SearchResult& literal, const Board& board,
                                       const SearchRequest& request);

std::string describe(const SearchRequest& request);

}  // namespace motrane::test
