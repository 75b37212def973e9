/*
 * Builds the word lists and the random queries that the finder tests run on. fillRaw loads lines
 * straight into a WordLists, fillAwkwardLists hands it a fixed set of repeated and faulty lines,
 * and loadSampleLists loads a sample file instead. randomQuery draws one line of the loaded lists
 * with randomWord and takes the rack, imposed letters and sequence mostly from it, so the lists
 * must be filled before queries are drawn. Every draw uses the caller's mt19937, so one seed gives
 * the same queries on each run.
 */
#include "FinderFixtures.h"

#include <gtest/gtest.h>

#include "lexicon/DictionaryLoader.h"

namespace motrane::test {

void fillRaw(WordLists& lists, const std::vector<std::pair<int, std::string>>& lines)
{
    // Starts from empty lists, so a second call replaces the earlier lines instead of adding to
    // them, as the reload test needs.
    lists.VidageMemoire();
    for (const auto& [length, line] : lines)
        lists.append(length, line);
    // Every length from kMinWordLength to kMaxWordLength is finished, including lengths that
    // received no line.
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        lists.finishLength(n);
}

void fillAwkwardLists(WordLists& lists)
{
    // The four-letter list ends with the malformed EAT and the three-letter list begins with EAT,
    // so a walk going down the lengths meets them one after the other; lengths 8, 11, 13 and 14
    // get no line.
    fillRaw(lists, {
        {2, "AA"}, {2, "AB"}, {2, "AB"}, {2, "ab"}, {2, "A1"}, {2, "BA"}, {2, "ER"}, {2, "ES"}, {2, "ABC"},
        {2, "RE"}, {2, "TE"}, {2, "ZA"},
        {3, "EAT"}, {3, "ABA"}, {3, "ART"}, {3, "EAU"}, {3, "ERE"}, {3, "RAT"}, {3, "TAR"}, {3, "RAT"}, {3, "ERS"},
        {3, "\xC9T\xC9"}, {3, "ZEE"}, {3, "A B"}, {3, std::string("R\0T", 3)}, {3, "TEA"},
        {4, "ARTS"}, {4, "BEER"}, {4, "ERES"}, {4, "RATE"}, {4, "RATS"}, {4, "SEER"}, {4, "STAR"}, {4, "TSAR"},
        {4, "TREE"}, {4, "WAGE"}, {4, "ZERO"}, {4, "Tree"}, {4, "EAT"},
        {5, "ASTER"}, {5, "RATES"}, {5, "RESET"}, {5, "STARE"}, {5, "TEARS"}, {5, "TERSE"}, {5, "WAGON"},
        {5, "ZEBRA"}, {5, "RATES"}, {5, std::string("AB\0DE", 5)}, {5, "TAR"},
        {6, "ARREST"}, {6, "RASTER"}, {6, "STARER"}, {6, "TEASER"}, {6, "WAGONS"},
        {7, "ARTISTE"}, {7, "RETARDS"}, {7, "SERRATE"}, {7, "STREWER"}, {7, "TEASERS"},
        {9, "SERRATEST"},
        {10, "ARTERIESES"},
        {12, "RESTARTERSES"},
        {15, "ABCDEFGHIJKLMNO"}, {15, "RESTARTEREDESTS"},
    });
}

namespace {

// A random word of the lists (an empty text when they are empty).
std::string randomWord(std::mt19937& random, const WordLists& lists)
{
    // Only lengths holding a line are candidates, each with the same chance, so a line of a short
    // list is likelier than one of a long list; the line drawn may be a malformed one.
    std::vector<int> lengths;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        if (!lists.words(n).empty())
            lengths.push_back(n);
    if (lengths.empty())
        return {};
    const auto& list = lists.words(lengths[std::uniform_int_distribution<std::size_t>(0, lengths.size() - 1)(random)]);
    return std::string(list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)]);
}

// Both bounds are included: uniform(random, 0, 2) yields 0, 1 or 2.
int uniform(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

char randomLetter(std::mt19937& random)
{
    static const char kLetters[] = "EEEEAAAIIIOONNRRRSSSTTTLLUDGBCMPFHVWYKJXQZ";
    // sizeof counts the terminating NUL, so sizeof kLetters - 2 is the last letter's index;
    // letters written several times are drawn more often.
    return kLetters[uniform(random, 0, sizeof kLetters - 2)];
}

Imposed randomLetterConstraint(std::mt19937& random, const std::string& source)
{
    Imposed imposed;
    // Four draws in ten leave the constraint empty.
    if (uniform(random, 0, 9) < 4)
        return imposed;  // no letter
    // Three times in four the letter comes from the source word, when there is one, so the
    // constraint often holds.
    imposed.letters = std::string(1, !source.empty() && uniform(random, 0, 3) > 0
                                         ? source[uniform(random, 0, static_cast<int>(source.size()) - 1)]
                                         : randomLetter(random));
    imposed.placement = static_cast<Placement>(uniform(random, 0, 2));
    // One draw in ten takes 0 to 20, reaching position 0 and positions beyond any word.
    imposed.position = uniform(random, 0, 9) == 0 ? uniform(random, 0, 20) : uniform(random, 1, 6);
    return imposed;
}

Imposed randomSequence(std::mt19937& random, const std::string& source)
{
    Imposed sequence;
    sequence.placement = static_cast<Placement>(uniform(random, 0, 2));
    sequence.position = uniform(random, 0, 9) == 0 ? uniform(random, 0, 17) : uniform(random, 1, 6);
    // Of twenty kinds, eight give no sequence, one gives fifteen random letters and the other
    // eleven a piece of the source.
    const int kind = uniform(random, 0, 19);
    if (kind < 8)
        return sequence;  // no sequence; the position still matters away from "anywhere"
    if (kind == 8) {
        for (int i = 0; i < 15; ++i)
            sequence.letters += randomLetter(random);  // fifteen letters: no length is left to search
        return sequence;
    }
    if (source.empty())
        return sequence;
    // The piece is 1 to 4 letters and never longer than the source, e.g. 1 to 3 for a three-letter
    // source; its start is drawn so that it fits.
    const int length = uniform(random, 1, std::min<int>(4, static_cast<int>(source.size())));
    sequence.letters = source.substr(uniform(random, 0, static_cast<int>(source.size()) - length), length);
    return sequence;
}

}  // namespace

FinderQuery randomQuery(std::mt19937& random, const WordLists& lists, Language language)
{
    FinderQuery query;
    query.language = language;
    query.jokers = uniform(random, 0, 2);
    const std::string source = randomWord(random, lists);

    // The rack: letters of a word, with some taken away and some added, repeats included.
    std::string rack = source;
    std::shuffle(rack.begin(), rack.end(), random);
    rack.resize(std::min<std::size_t>(rack.size(), uniform(random, 0, 15)));
    const int extra = uniform(random, 0, 5);
    for (int i = 0; i < extra; ++i)
        rack += uniform(random, 0, 3) == 0 && !rack.empty() ? rack[0] : randomLetter(random);
    if (uniform(random, 0, 29) == 0)
        rack += uniform(random, 0, 1) ? "1 " : "\xE9";  // pasted text: a digit and a space, or an accented letter
    if (rack.size() > 15)
        rack.resize(15);
    // A cleared rack drawn with zero jokers makes a query that both searches refuse.
    if (uniform(random, 0, 24) == 0)
        rack.clear();
    query.rack = rack;

    query.letter1 = randomLetterConstraint(random, source);
    query.letter2 = randomLetterConstraint(random, source);
    query.sequence = randomSequence(random, source);

    const int mode = uniform(random, 0, 3);
    // Half the queries ask for all words, a quarter for the longest, a quarter for an exact
    // length.
    query.lengthMode = mode < 2 ? LengthMode::All : mode == 2 ? LengthMode::Longest : LengthMode::Exactly;
    // The length is drawn in every mode; one draw in ten falls in 0 to 17, reaching values below 2
    // and above 15.
    query.length = uniform(random, 0, 9) == 0 ? uniform(random, 0, 17) : uniform(random, 2, 9);
    return query;
}

void loadSampleLists(WordLists& lists, const std::string& dicoref)
{
    // Fails the test unless the sample loads completely.
    ASSERT_EQ(loadDictionary(std::string(MOTRANE_TEST_DATA) + "/solver-small", dicoref, lists), LoadStatus::Complete);
}

}  // namespace motrane::test
