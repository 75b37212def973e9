/*
 * Compares two search results and, on a mismatch, builds a failure message for tests. sameResults
 * first walks both row lists in step, then checks scoremax and best_mot, then noLetters. It
 * reports only the first kind of difference it finds, followed by describe's text for the request
 * and showBoard's picture of the board.
 */
#include "CompareResults.h"

#include <sstream>

#include "RandomPositions.h"

namespace motrane::test {

namespace {
// Joins the row's cell texts, each followed by a space.
std::string rowText(const Candidate& row)
{
    std::string text;
    for (const std::string& cell : row.texts())
        text += cell + " ";
    return text;
}
}  // namespace

std::string describe(const SearchRequest& request)
{
    std::ostringstream out;
    out << "rack '" << request.rack << "' lengths ";
    // Exactly prints only first; Range prints both bounds, as in "3-5".
    switch (request.lengths.kind) {
    case LengthChoice::Kind::All:
        out << "all";
        break;
    case LengthChoice::Kind::Longest:
        out << "longest";
        break;
    case LengthChoice::Kind::Exactly:
        out << request.lengths.first;
        break;
    case LengthChoice::Kind::Range:
        out << request.lengths.first << "-" << request.lengths.second;
        break;
    }
    out << (request.language == Language::French ? " (French)" : " (English)");
    return out.str();
}

::testing::AssertionResult sameResults(const SearchResult& engine, const SearchResult& literal, const Board& board,
                                       const SearchRequest& request)
{
    std::ostringstream why;
    const std::size_t common = std::min(engine.rows.size(), literal.rows.size());
    std::size_t first = 0;
    while (first < common && engine.rows[first] == literal.rows[first])
        ++first;
    if (first < common || engine.rows.size() != literal.rows.size()) {
        why << "rows differ at " << first << " (engine " << engine.rows.size() << " rows, literal "
            << literal.rows.size() << "): engine "
            << (first < engine.rows.size() ? rowText(engine.rows[first]) : "<none>") << "| literal "
            << (first < literal.rows.size() ? rowText(literal.rows[first]) : "<none>");
    } else if (engine.scoremax != literal.scoremax || engine.best_mot != literal.best_mot) {
        why << "best differs: engine " << engine.scoremax << " " << engine.best_mot << ", literal " << literal.scoremax
            << " " << literal.best_mot;
    } else if (engine.noLetters != literal.noLetters) {
        why << "noLetters differs";
    } else {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << why.str() << "\n" << describe(request) << "\n" << showBoard(board);
}

}  // namespace motrane::test
