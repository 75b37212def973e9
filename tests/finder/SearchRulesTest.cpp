// Hand-worked queries, each guarding one rule of the word search, run through the engine and
// the literal search.
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FinderFixtures.h"
#include "LiteralFinder.h"
#include "finder/JokerLetters.h"
#include "finder/WordFinder.h"

namespace motrane::test {

namespace {

// Short names for the language argument of q, whose default is French.
constexpr Language F = Language::French;
constexpr Language E = Language::English;

Imposed none() { return {}; }
// The position given here is not read for letters, and the literal search replaces it by 2 for a
// sequence.
Imposed anywhere(const char* letters) { return {letters, Placement::Anywhere, 1}; }
Imposed fromStart(const char* letters, int position) { return {letters, Placement::FromStart, position}; }
Imposed fromEnd(const char* letters, int position) { return {letters, Placement::FromEnd, position}; }

// One table row: the lines to load, a query, and what both searches must give for it.
struct RuleCase {
    const char* rule;  // the rule guarded; also names the test
    std::vector<std::pair<int, std::string>> lines;  // (list length, line), in file order
    FinderQuery query;
    std::vector<std::string> rows;  // "L WORD SCORE", in display order
    std::string bestWord;
    // The score of bestWord; 0, with an empty bestWord, when nothing is found.
    int bestScore;
    std::vector<int> walked;  // the lengths whose list was walked, in order
};

// Builds a FinderQuery in its field order; the length default matters only with
// LengthMode::Exactly.
FinderQuery q(const char* rack, int jokers, Imposed letter1, Imposed letter2, Imposed sequence,
              LengthMode mode = LengthMode::All, int length = 2, Language language = F)
{
    return {rack, jokers, letter1, letter2, sequence, mode, length, language};
}

// Each word goes into the list of its own length, so these lines are all well placed; rows testing
// faulty lines give their pairs by hand.
std::vector<std::pair<int, std::string>> words(std::initializer_list<const char*> list)
{
    std::vector<std::pair<int, std::string>> lines;
    for (const char* w : list)
        lines.emplace_back(static_cast<int>(std::string(w).size()), w);
    return lines;
}

// Worked walks: AEIRST gives a pool of 6, so lengths 6 down to 2 are walked. QZXWA with Longest
// walks 5 and 4 empty, finds at 3, and stops before 2. With R imposed first, TAR fails its letter,
// so the second RAT follows RAT as the last accepted word and is dropped. ABCDEFGHIJKLMN with two
// jokers makes 16, capped at 15. Exactly 16 walks nothing, since the walk begins at 15 but must
// end at 16.
const RuleCase kCases[] = {
    {"AllWordsWalksFromThePoolLengthDownToTwoLongestTabFirst",
     words({"AS", "ART", "AIRS", "ASTER", "RATES", "SATIRE", "ARTISTE"}), q("AEIRST", 0, none(), none(), none()),
     {"6 SATIRE 6", "5 ASTER 5", "5 RATES 5", "4 AIRS 4", "3 ART 3", "2 AS 2"}, "SATIRE", 6, {6, 5, 4, 3, 2}},
    {"ImposedLetterFromTheStartJoinsThePoolAndAJokerCountsItsLetterInFull",
     words({"AS", "TRES", "ASTER", "RASTE", "ARREST", "ABREST", "ARRESTS"}),
     q("ERST", 1, fromStart("A", 1), none(), none()), {"6 ABREST 8", "6 ARREST 6", "5 ASTER 5", "2 AS 2"}, "ABREST", 8,
     {6, 5, 4, 3, 2}},
    {"ImposedLetterFromTheEndCountsFromTheLastLetterAndFailsOutsideTheWord", words({"RE", "ETE", "TEE", "ERE"}),
     q("TER", 0, fromEnd("E", 3), none(), none()), {"3 ETE 3", "3 ERE 3"}, "ETE", 3, {4, 3, 2}},
    {"SecondLetterAnywhereMustStandInTheWord", words({"AT", "TA", "RAT", "TAR", "ART"}),
     q("RT", 0, none(), anywhere("A"), none()), {"3 RAT 3", "3 TAR 3", "3 ART 3", "2 AT 2", "2 TA 2"}, "RAT", 3,
     {3, 2}},
    {"SequenceAnywhereSearchesOnlyWordsLongerThanIt", words({"ER", "ERA", "TEA", "TERA", "ERATE"}),
     q("AT", 0, none(), none(), anywhere("ER")), {"4 TERA 4", "3 ERA 3"}, "TERA", 4, {4, 3}},
    {"SequenceFromTheStartAtThreeStopsBeforeLengthThree", words({"AB", "CER", "ABER", "ABERCD", "DCERAB"}),
     q("ABCD", 0, none(), none(), fromStart("ER", 3)), {"6 ABERCD 11", "6 DCERAB 11", "4 ABER 6"}, "ABERCD", 11, {6, 5, 4}},
    {"SequenceFromTheEndEndsThatManyLettersFromTheEnd", words({"BEER", "BEERS", "ERS"}),
     q("BES", 0, none(), none(), fromEnd("ER", 2)), {"5 BEERS 7", "3 ERS 3"}, "BEERS", 7, {5, 4, 3}},
    {"EmptySequenceAwayFromAnywhereStillCutsBelowPositionLessOne", words({"AB", "ABC", "ABCD", "ABCDE"}),
     q("ABCDE", 0, none(), none(), fromStart("", 5)), {"5 ABCDE 10", "4 ABCD 9"}, "ABCDE", 10, {5, 4}},
    {"SequenceAsLongAsTheWordEndsTheSearch", words({"AB", "ABA"}), q("AB", 1, none(), none(), fromStart("AB", 1)),
     {"3 ABA 5"}, "ABA", 5, {5, 4, 3}},
    {"FifteenLetterSequenceSearchesNothing", words({"ABCDEFGHIJKLMNO"}),
     q("A", 0, none(), none(), anywhere("ABCDEFGHIJKLMNO")), {}, "", 0, {}},
    {"LongestWordsGoOnDownUntilALengthYieldsAWord", words({"QI", "ZAX", "WAX", "QUIZ"}),
     q("QZXWA", 0, none(), none(), none(), LengthMode::Longest), {"3 ZAX 21", "3 WAX 21"}, "ZAX", 21, {5, 4, 3}},
    {"WordsOfExactlyEightWithTwoLettersFindNothing", words({"AB", "ABABABAB"}),
     q("AB", 0, none(), none(), none(), LengthMode::Exactly, 8), {}, "", 0, {8}},
    {"WordsOfExactlyNAboveFifteenSearchNothing", words({"AB"}),
     q("AB", 0, none(), none(), none(), LengthMode::Exactly, 16), {}, "", 0, {}},
    {"WordsOfExactlyNIgnoreThePoolLength", words({"AB", "ABA", "ABBA"}),
     q("A", 2, none(), none(), none(), LengthMode::Exactly, 3), {"3 ABA 5"}, "ABA", 5, {3}},
    {"LaterWordOfEqualScoreNeverReplacesTheBest", words({"ET", "TE", "EST", "SET", "TES"}),
     q("EST", 0, none(), none(), none()), {"3 EST 3", "3 SET 3", "3 TES 3", "2 ET 2", "2 TE 2"}, "EST", 3, {3, 2}},
    {"JokerFillsTheMissingLetterOfWagonAtFullValue", words({"WAGON"}), q("WAGN", 1, none(), none(), none(), LengthMode::All, 2, E),
     {"5 WAGON 9"}, "WAGON", 9, {5, 4, 3, 2}},
    {"JokersAloneSearchTwoLetterWords", words({"AA", "ZA", "ABC"}), q("", 2, none(), none(), none()),
     {"2 ZA 11", "2 AA 2"}, "ZA", 11, {2}},
    {"EmptyQueryIsRefused", words({"AA"}), q("", 0, anywhere("A"), none(), none()), {}, "", 0, {}},
    {"WordRepeatedInARowIsListedOnce", {{2, "AB"}, {2, "AB"}, {2, "BA"}}, q("AB", 0, none(), none(), none()),
     {"2 AB 4", "2 BA 4"}, "AB", 4, {2}},
    {"WordRepeatedApartIsListedAgainAfterAnotherWordWasAccepted", {{3, "RAT"}, {3, "TAR"}, {3, "RAT"}},
     q("ART", 0, none(), none(), none()), {"3 RAT 3", "3 TAR 3", "3 RAT 3"}, "RAT", 3, {3, 2}},
    {"WordRepeatedApartIsSkippedWhenNothingWasAcceptedBetween", {{3, "RAT"}, {3, "TAR"}, {3, "RAT"}},
     q("ART", 0, fromStart("R", 1), none(), none()), {"3 RAT 3"}, "RAT", 3, {4, 3, 2}},
    // Past bug: lines that are no word (an accent, lower case, a NUL, another length) were listed
    // when the rack's bytes or the jokers covered them.
    {"PastedDigitsAndAccentsCountForTheLengthButMatchNoLine",
     {{2, "AB"}, {2, "ab"}, {3, "AB\xE9"}, {3, "ABA"}}, q("AB1\xE9", 0, none(), none(), none()),
     {"2 AB 4"}, "AB", 4, {4, 3, 2}},
    {"LineOfTheWrongLengthNeverMatches", {{2, "ABC"}, {2, "AB"}, {3, "AB"}},
     q("ABC", 0, none(), none(), none()), {"2 AB 4"}, "AB", 4, {3, 2}},
    {"LineWithANulByteNeverMatches", {{5, std::string("AB\0DE", 5)}, {4, "BADE"}},
     q("ABDE", 1, none(), none(), none()), {"4 BADE 7"}, "BADE", 7, {5, 4, 3, 2}},
    {"LowerCaseLineNeverMatchesEvenWithJokers", {{2, "ab"}, {2, "AB"}}, q("", 2, none(), none(), none()),
     {"2 AB 4"}, "AB", 4, {2}},
    // Past bug: CAT vanished from its list after a line CAT in the four-letter file was listed:
    // the next CAT was taken for the same word listed again.
    {"MalformedLineNeverHidesTheNextWord", {{4, "CAT"}, {3, "CAT"}, {3, "ACT"}},
     q("ACT", 1, none(), none(), none()), {"3 CAT 5", "3 ACT 5"}, "CAT", 5, {4, 3, 2}},
    {"PoolOfMoreThanFifteenLettersStartsAtFifteen", words({"ABCDEFGHIJKLMNO"}),
     q("ABCDEFGHIJKLMN", 2, none(), none(), none()), {"15 ABCDEFGHIJKLMNO 44"}, "ABCDEFGHIJKLMNO", 44,
     {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
};

// Lets gtest print a case by its rule name.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.rule; }

class FinderRules : public ::testing::TestWithParam<RuleCase> {};

// Flattens the tabs, longest length first as the search built them, into the strings of
// RuleCase::rows.
std::vector<std::string> rowsOf(const FinderResult& result)
{
    std::vector<std::string> rows;
    for (const ResultTab& tab : result.tabs)
        for (const FoundWord& row : tab.rows)
            rows.push_back(std::to_string(tab.length) + " " + std::string(row.word) + " " + std::to_string(row.score));
    return rows;
}

TEST_P(FinderRules, HoldInTheEngineAndTheLiteralSearch)
{
    // Each row of the table states one rule of the word search (named by the test).
    const RuleCase& c = GetParam();
    WordLists lists;
    // fillRaw puts each line into the list it names, keeping the faulty ones.
    fillRaw(lists, c.lines);
    WordFinder finder(lists);
    std::vector<int> walked;
    FinderControl control;
    // Records each length the engine reports as walked; the table matches the lengths
    // literalSearch loops over before its break, e.g. 4, 3, 2 for rack TER plus the imposed E.
    control.lengthDone = [&](int length, const FinderResult&) { walked.push_back(length); };
    const FinderResult engine = finder.search(c.query, control);
    const FinderResult literal = literalSearch(lists, c.query);

    EXPECT_EQ(rowsOf(engine), c.rows);
    EXPECT_EQ(engine.bestWord, c.bestWord);
    EXPECT_EQ(engine.bestScore, c.bestScore);
    // The count equals the number of rows, repeats included.
    EXPECT_EQ(engine.compteurtot, static_cast<int>(c.rows.size()));
    EXPECT_FALSE(engine.stopped);
    // Beyond the fields checked above, the two results must be equal as a whole.
    EXPECT_EQ(engine, literal);
    EXPECT_EQ(walked, c.walked);
}

// Test names come from the rule names, so each must be a distinct valid identifier.
INSTANTIATE_TEST_SUITE_P(Table, FinderRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.rule); });

// Cases for which letters of each word found the jokers stand for.
struct JokerCase {
    const char* rule;
    std::vector<std::pair<int, std::string>> lines;
    FinderQuery query;
    std::vector<std::string> rows;  // the words found, a letter a joker stands for in lower case (other bytes: ?)
};

// NANA from ANN and one joker: N, A and N take the pool's letters and the last A finds none left,
// giving NANa. In AA with A imposed from the end and an empty rack, the pool is that A alone, yet
// the mark falls on the first A because the imposed letter keeps its place. BETA from BEAT uses no
// joker and stays unmarked.
const JokerCase kJokerCases[] = {
    {"AJokerStandsForTheLetterThePoolLacks", words({"WAGON"}), q("WAGN", 1, none(), none(), none()), {"WAGoN"}},
    {"JokersAloneStandForEveryLetter", words({"AA", "ZA"}), q("", 2, none(), none(), none()), {"za", "aa"}},
    {"TheLaterOfTwoLikeLettersTakesTheJoker", words({"NANA", "ANNA"}), q("ANN", 1, none(), none(), none()),
     {"NANa", "ANNa"}},
    {"AnImposedLetterIsPartOfThePool", words({"ABREST"}), q("ERST", 1, fromStart("A", 1), none(), none()),
     {"AbREST"}},
    {"AnImposedLetterKeepsItsPlaceAndTheJokerGoesElsewhere", words({"AA"}),
     q("", 1, fromEnd("A", 1), none(), none()), {"aA"}},
    {"TwoImposedLettersKeepTheirPlaces", words({"ABBA"}), q("B", 1, fromStart("A", 4), fromEnd("B", 2), none()),
     {"aBBA"}},
    {"APlacedSequenceKeepsItsLetters", words({"NAN"}), q("", 1, none(), none(), fromEnd("AN", 1)), {"nAN"}},
    {"ASequenceAnywhereKeepsWhereItIsFirstFound", words({"NAN", "ANNA"}), q("", 2, none(), none(), anywhere("NA")),
     {"anNA", "NAn"}},
    {"ALetterThreeTimesTakesItsJokerLast", words({"EEE", "EEEE"}), q("EE", 2, none(), none(), none()),
     {"EEee", "EEe"}},
    {"ALetterFourTimesIsMarkedToo", words({"AAAA"}), q("AAA", 1, none(), none(), none()), {"AAAa"}},
    {"ALineWithAnAccentIsNeverListedSoNothingIsMarked", {{3, "AB\xE9"}}, q("AB", 1, none(), none(), none()), {}},
    {"NoJokerUsedMarksNothing", words({"BETA", "ABATE"}), q("BEAT", 1, none(), none(), none()), {"ABaTE", "BETA"}},
};

void PrintTo(const JokerCase& c, std::ostream* out) { *out << c.rule; }

class JokerMarks : public ::testing::TestWithParam<JokerCase> {};

TEST_P(JokerMarks, FollowTheMatchingOfEachWordFound)
{
    // Each letter takes one of the pool's while one is left, a joker otherwise: those letters are
    // marked on the row; the score still counts them at their face value.
    const JokerCase& c = GetParam();
    WordLists lists;
    fillRaw(lists, c.lines);
    WordFinder finder(lists);
    const FinderResult engine = finder.search(c.query);
    // Built from the query, it tells for each word found which of its letters are the jokers'.
    const JokerLetters jokers(c.query);
    std::vector<std::string> marked;
    for (const ResultTab& tab : engine.tabs) {
        for (const FoundWord& row : tab.rows) {
            std::string word(row.word);
            // Bit i of the mask marks letter i as a joker's; sixteen bits cover the fifteen
            // letters of the longest word.
            const std::uint16_t marks = jokers.of(row.word);
            for (std::size_t i = 0; i < word.size(); ++i)
                if (marks & (1u << i))
                    word[i] = std::isupper(static_cast<unsigned char>(word[i])) ? static_cast<char>(std::tolower(word[i])) : '?';
            marked.push_back(word);
        }
    }
    // Rows compare in tab order, longest length first, and within a tab in the search's score
    // order.
    EXPECT_EQ(marked, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Table, JokerMarks, ::testing::ValuesIn(kJokerCases),
                         [](const auto& info) { return std::string(info.param.rule); });

}  // namespace

}  // namespace motrane::test
