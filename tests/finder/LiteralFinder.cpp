/*
 * Computes a search result the slow way, for comparison with WordFinder. literalSearch walks the
 * lists from the longest length the pool allows down to the shortest; each line must pass
 * isWordOfLength, imposedLetterHolds for both letters and imposedSequenceHolds, then its letters
 * are matched against the pool with jokers filling gaps. Accepted words go into one tab per
 * length, sorted by score when that length ends.
 */
#include "LiteralFinder.h"

#include <algorithm>
#include <string>

#include "lexicon/LetterValues.h"

namespace motrane::test {

namespace {

// The character of W at a position counted from the start or from the end equals the letter;
// a position outside W fails.
bool imposedLetterHolds(const std::string& W, const Imposed& imposed)
{
    const std::string& exist = imposed.letters;
    if (exist.empty())
        return true;
    if (imposed.placement == Placement::Anywhere)
        return W.find(exist) != std::string::npos;
    const int size = static_cast<int>(W.size());
    // From the end, position 1 is the last letter: for ETE at position 3, 3 - 3 + 1 = 1; position
    // 3 on a two-letter word gives 0 and fails.
    const int position = imposed.placement == Placement::FromStart ? imposed.position : size - imposed.position + 1;
    if (position < 1 || position > size)
        return false;
    // A placed constraint of more than one letter never equals a single character, so it fails.
    return std::string(1, W[position - 1]) == exist;
}

// The sequence stands in W beginning at a position counted from the start, or ending at a
// position counted from the end.
bool imposedSequenceHolds(const std::string& W, const std::string& seq, Placement placement, int posseq)
{
    if (seq.empty())
        return true;
    if (placement == Placement::Anywhere)
        return W.find(seq) != std::string::npos;
    const int size = static_cast<int>(W.size());
    const int length = static_cast<int>(seq.size());
    // From the end, posseq is where the sequence ends: BEERS with ER at 2 gives 5 - 2 - 2 + 2 = 3,
    // so ER fills letters 3 and 4.
    const int begin = placement == Placement::FromStart ? posseq : size - length - posseq + 2;
    if (begin < 1 || begin + length - 1 > size)
        return false;
    return W.substr(begin - 1, length) == seq;
}

// A line is a word of its list when it holds exactly as many capitals A..Z as the list's length.
bool isWordOfLength(const std::string& W, int L)
{
    if (static_cast<int>(W.size()) != L)
        return false;
    for (char c : W)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

}  // namespace

FinderResult literalSearch(const WordLists& lists, const FinderQuery& query)
{
    FinderResult result;
    // No rack letter and no joker finds nothing, even with imposed letters or a sequence.
    if (query.rack.empty() && query.jokers == 0)
        return result;

    const std::string exist1 = query.letter1.letters;
    const std::string exist2 = query.letter2.letters;
    const std::string seq = query.sequence.letters;
    int posseq = query.sequence.position;
    const std::string pioche = query.rack + exist1 + exist2 + seq;

    // E.g. rack ERST, imposed A and one joker give 5 + 1 = 6, the first length walked.
    int longueur = static_cast<int>(pioche.size()) + query.jokers;
    int shortest = 2;
    if (query.lengthMode == LengthMode::Exactly) {
        longueur = query.length;
        shortest = query.length;
    }
    if (longueur > 15)
        longueur = 15;

    bool found = false;
    std::string Sold;
    int lastLength = 0;

    for (int L = longueur; L >= shortest; --L) {
        // Anywhere, posseq 2 makes the cut below keep only lengths longer than the sequence.
        if (query.sequence.placement == Placement::Anywhere)
            posseq = 2;
        // Each test ends the whole walk: ER from the start at 3 gives 2 + 3 - 1 = 4 > 3, stopping
        // at length 3; Longest stops at the length after the first one that found a word.
        if (L < 2 || L > 15 || static_cast<int>(seq.size()) + posseq - 1 > L || L == static_cast<int>(seq.size()) ||
            (query.lengthMode == LengthMode::Longest && found))
            break;

        const WordLists::List* list = lists.AssigneListeMots(L);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string W((*list)[i]);
            if (!isWordOfLength(W, L))
                continue;  // a line that is no word never matches
            int joker = query.jokers;
            std::string newpioche = pioche;

            if (!imposedLetterHolds(W, query.letter1) || !imposedLetterHolds(W, query.letter2) ||
                !imposedSequenceHolds(W, seq, query.sequence.placement, posseq))
                continue;

            bool matched = true;
            // Each letter takes the first matching pool letter, else a joker; a joker's letter
            // still scores at face value below.
            for (char letter : W) {
                const std::size_t at = newpioche.find(letter);
                if (at != std::string::npos)
                    newpioche.erase(at, 1);
                else if (joker >= 1)
                    --joker;
                else {
                    matched = false;
                    break;
                }
            }
            // Only a repeat of the last accepted word is dropped: RAT, TAR, RAT lists RAT twice,
            // but a rejected line between does not reset Sold.
            if (!matched || W == Sold)
                continue;

            result.compteurtot += 1;
            int score = 0;
            for (char letter : W)
                score += ValeurLettre(std::string(1, letter), query.language);
            // Strictly greater, so the first word reaching the top score stays best.
            if (score > result.bestScore) {
                result.bestScore = score;
                result.bestWord = W;
            }
            // A tab opens with the first word accepted at a length, so lengths without words get
            // none.
            if (L != lastLength)
                result.tabs.push_back(ResultTab{L, {}});
            result.tabs.back().rows.push_back(FoundWord{(*list)[i], score});  // a view of the word in its list
            found = true;
            Sold = W;
            lastLength = L;
        }
        // When this length found nothing, the last tab is an earlier one, already sorted, which
        // the stable sort leaves unchanged.
        if (!result.tabs.empty()) {
            auto& rows = result.tabs.back().rows;
            std::stable_sort(rows.begin(), rows.end(),
                             [](const FoundWord& a, const FoundWord& b) { return a.score > b.score; });
        }
    }
    // The last length that gave a word, or 0 when none did.
    result.lastLength = lastLength;
    return result;
}

}  // namespace motrane::test
