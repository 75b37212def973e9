#include <gtest/gtest.h>

#include <algorithm>

#include "lexicon/WordLists.h"

namespace motrane {
namespace {

WordLists listsOf(std::initializer_list<const char*> words)
{
    WordLists lists;
    for (const char* w : words)
        lists.append(static_cast<int>(std::string_view(w).size()), w);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        lists.finishLength(n);
    return lists;
}

TEST(WordListsTest, listsOutsideTwoToFifteenDoNotExist)
{
    // Only lengths 2..15 have a list; any other length gives none.
    WordLists lists;
    for (int length : {-1, 0, 1, 16, 100})
        EXPECT_EQ(lists.AssigneListeMots(length), nullptr) << length;
    for (int length = 2; length <= 15; ++length)
        EXPECT_NE(lists.AssigneListeMots(length), nullptr) << length;
    EXPECT_TRUE(lists.words(16).empty());
}

TEST(WordListsTest, containsAnswersLikeAWalkOfTheListOfTheWordsLength)
{
    // The hashed look-up must give exactly the answer of a linear walk.
    const WordLists lists = listsOf({"AA", "ZEBU", "ASTRE", "ZZZZZZZZZZZZZZZ"});
    struct Row { const char* word; bool expected; };
    const Row rows[] = {
        {"AA", true},  {"ZEBU", true}, {"ASTRE", true}, {"ZZZZZZZZZZZZZZZ", true},
        {"zebu", false}, {"ZEB", false}, {"ZEBUS", false}, {"", false}, {"A", false},
        {"ZZZZZZZZZZZZZZZZ", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(lists.contains(row.word), row.expected) << row.word;
}

TEST(WordListsTest, listsInOrderOrNotAnswerLikeAWalk)
{
    // A list in alphabetical order is searched by halves, one out of order by a hash: both must
    // give the walk's answer, repeated lines and neighbours of listed words included.
    struct Row {
        const char* name;
        std::initializer_list<const char*> lines;
    };
    const Row rows[] = {
        {"inOrder", {"BAS", "BAT", "BAT", "BEC", "ZOO"}},
        {"outOfOrder", {"ZOO", "BAT", "BAS", "BEC", "BAT"}},
        {"oneWord", {"ZOO"}},
    };
    const char* const probes[] = {"AAA", "BAS", "BAT", "BAU", "BEC", "BED", "ZOO", "ZZZ", "bat"};
    for (const Row& row : rows) {
        WordLists lists;
        for (const char* line : row.lines)
            lists.append(3, line);
        lists.finishLength(3);
        for (const char* probe : probes) {
            const bool walked = std::find(row.lines.begin(), row.lines.end(), std::string_view(probe)) != row.lines.end();
            EXPECT_EQ(lists.contains(probe), walked) << row.name << " " << probe;
        }
    }
}

TEST(WordListsTest, linesOfEveryLengthReadBackWhole)
{
    // Guards the compact places of the words: a line of up to fifteen letters is kept with its
    // length, a longer one (never a word, but kept unchanged) is measured when read; line ends
    // and lone carriage returns are left out either way.
    const std::string fifteen(15, 'Q');
    const std::string sixteen(16, 'R');
    const std::string forty(40, 'S');
    struct Row {
        const char* name;
        std::string text;
        WordLists::List expected;
    };
    const Row rows[] = {
        {"lf", fifteen + "\n" + sixteen + "\n" + forty + "\nAB\n", {fifteen, sixteen, forty, "AB"}},
        {"crlf", fifteen + "\r\n" + sixteen + "\r\n" + forty + "\r\nAB\r\n", {fifteen, sixteen, forty, "AB"}},
        {"no final end", "AB\n" + forty, {"AB", forty}},
        {"lone cr in a long line", "ABCDEFGH\rIJKLMNOPQ\r\nAB\n", {"ABCDEFGHIJKLMNOPQ", "AB"}},
    };
    for (const Row& row : rows) {
        WordLists lists;
        lists.appendText(5, row.text);
        lists.append(5, forty);
        WordLists::List expected = row.expected;
        EXPECT_EQ(lists.words(5).size(), expected.size() + 1) << row.name;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), lists.words(5).begin())) << row.name;
        EXPECT_EQ(lists.words(5).back(), forty) << row.name;
    }
}

TEST(WordListsTest, aLineFiledUnderTheWrongLengthNeverMatches)
{
    // A word is looked up only in the list of its own length, so a three-letter line in the
    // two-letter file is stored but never accepted.
    WordLists lists;
    lists.append(2, "ABC");
    lists.append(2, "AB");
    lists.finishLength(2);
    EXPECT_EQ(lists.words(2).size(), 2u);
    EXPECT_TRUE(lists.contains("AB"));
    EXPECT_FALSE(lists.contains("ABC"));
}

TEST(WordListsTest, emptyLinesAreNeverStored)
{
    // An empty word must never reach the searches.
    WordLists lists;
    lists.append(4, "");
    lists.append(4, "ZEBU");
    EXPECT_EQ(lists.words(4), (WordLists::List{"ZEBU"}));
}

TEST(WordListsTest, aListNotYetIndexedIsWalked)
{
    // While a list is being filled, look-ups still see the words already there.
    WordLists lists;
    lists.append(3, "BAS");
    EXPECT_TRUE(lists.contains("BAS"));
    EXPECT_FALSE(lists.contains("BAT"));
}

TEST(WordListsTest, emptyingClearsEveryListAndChangesTheGeneration)
{
    // After emptying nothing of the old list remains and caches can tell.
    WordLists lists = listsOf({"AA", "ZEBU"});
    const auto before = lists.generation();
    lists.VidageMemoire();
    EXPECT_EQ(lists.totalWords(), 0u);
    EXPECT_FALSE(lists.contains("AA"));
    EXPECT_NE(lists.generation(), before);
}

TEST(WordListsTest, manyWordsAllFoundAndNeighboursRefused)
{
    // The open-addressing table holds every word of a large list.
    WordLists lists;
    std::vector<std::string> words;
    for (int i = 0; i < 20000; ++i) {
        std::string w(6, 'A');
        int v = i;
        for (int k = 0; k < 6; ++k, v /= 26)
            w[k] = static_cast<char>('A' + v % 26);
        words.push_back(w);
        lists.append(6, w);
    }
    lists.finishLength(6);
    for (const auto& w : words)
        ASSERT_TRUE(lists.contains(w)) << w;
    EXPECT_FALSE(lists.contains("ZZZZZZ"));
    EXPECT_FALSE(lists.contains("AAAAAZ"));
}

}  // namespace
}  // namespace motrane
