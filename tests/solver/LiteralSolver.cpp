/*
 * Lists every move a rack can make on a 15 by 15 board by brute force, and scores one laid move.
 * search uppercases the rack, then runs three passes over shared member state. trouver_sequences
 * records each stretch the rack could fill through board letters, and trouver_mots_croises matches
 * every listed word against those stretches. premier_mot places words made from the rack alone,
 * either as an opening or beside the game. Scoring goes through controle_sequence and valeur_pion,
 * which keep word multipliers in factPrin_ and factSupp_, and addRow collects the rows and the
 * best score and word.
 */
#include "LiteralSolver.h"

#include <algorithm>

namespace motrane::test {

namespace {
bool isEmptyCell(const std::string& cell)
{
    // Premium codes "1" to "4" and "." are the only empty squares; any other cell string carries
    // its letter in its first character.
    return cell == "1" || cell == "2" || cell == "3" || cell == "4" || cell == ".";
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Strips spaces at both ends only, so spaces between letters stay; an empty or all-space text
    // gives an empty string.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

LiteralSolver::LiteralSolver(const WordLists& lists, WordCheck check) : lists_(lists), check_(check) {}

SearchResult LiteralSolver::search(const Board& board, const SearchRequest& request)
{
    SearchResult result;
    request_ = request;
    // Rack letters are uppercased to compare equal to the uppercase letters the passes match
    // against; spaces, the blanks, stay as they are.
    for (char& c : request_.rack) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    // A rack of nothing or only blanks returns at once with noLetters set and no rows.
    if (trimmed(request_.rack).empty()) {
        result.noLetters = true;
        return result;
    }
    plateau_ = board;
    rows_.clear();
    scoremax_ = 0;
    best_mot_.clear();

    trouver_sequences();
    trouver_mots_croises();
    // Reset here so that premier_mot's Longest cutoff reacts only to rows premier_mot adds, not to
    // crossing rows already found.
    trouveSeuls_ = false;
    premier_mot();

    // Words A to Z, then points highest first; both sorts keep equal rows in their order.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Candidate& a, const Candidate& b) { return a.word < b.word; });
    // Example: rows (TA 4), (AS 4) and (CHATS 10) come out as CHATS, AS, TA.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.points > b.points; });
    result.rows = rows_;
    result.scoremax = scoremax_;
    result.best_mot = best_mot_;
    return result;
}

// Builds the pattern the passes use: a board letter where the square is taken, '*' for a new blank
// and '?' for a new tile. Example: with CHAT on row 8, columns 6 to 9, laying "CHATs" from (6, 8)
// across gives the pattern "CHAT*", the word "CHATS" and one tile. Letters of `laid` on taken
// squares are not compared with the board.
std::optional<int> LiteralSolver::points(const Board& board, const std::string& laid, int x, int y, char direction,
                                         Language language)
{
    plateau_ = board;
    request_.language = language;
    std::string pattern;
    std::string word;
    int tiles = 0;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const int cx = direction == 'H' ? x + static_cast<int>(i) : x;
        const int cy = direction == 'H' ? y : y + static_cast<int>(i);
        const char c = laid[i];
        const bool blank = c >= 'a' && c <= 'z';
        word += blank ? static_cast<char>(c - 'a' + 'A') : c;
        if (!isEmptyCell(plateau_.plateau(cx, cy))) {
            pattern += plateau_.plateau(cx, cy)[0];
        } else {
            pattern += blank ? '*' : '?';
            ++tiles;
        }
    }
    if (!controle_sequence(pattern, word, x, y, direction))
        return std::nullopt;
    // tiles counts only squares that were empty, so the 50-point bonus needs seven new tiles.
    return motval_ + (tiles == 7 ? 50 : 0);
}

void LiteralSolver::trouver_sequences()
{
    // One bucket per pattern length, index 0 to 15, so a word of length i is tried only against
    // ListeSeq_[i].
    ListeSeq_.assign(16, {});
    const int T = static_cast<int>(request_.rack.size());
    // n is the number of tiles to lay, from the whole rack size (blanks included) down to one.
    for (int n = T; n >= 1; --n) {
        for (char dir : {'H', 'V'}) {
            for (int j = 1; j <= 15; ++j) {
                auto cell = [&](int k) { return dir == 'H' ? plateau_.plateau(k, j) : plateau_.plateau(j, k); };
                for (int k = 1; k <= 15; ++k) {
                    // A start right after a board letter is skipped, because that stretch is the
                    // tail of one starting further back.
                    if (k > 1 && !isEmptyCell(cell(k - 1)))
                        continue;
                    std::string pattern;
                    int remaining = n;
                    int p = k;
                    bool hasLetter = false;
                    // Example with CHAT on columns 6 to 9 and n = 1: a start at column 5 gives
                    // "?CHAT", and a start at 6 gives "CHAT?".
                    while (remaining > 0 && p <= 15) {
                        if (!isEmptyCell(cell(p))) {
                            pattern += cell(p)[0];
                            hasLetter = true;
                        } else {
                            pattern += '?';
                            --remaining;
                        }
                        ++p;
                    }
                    // Board letters right after the last new tile join the pattern, so a stretch
                    // never stops next to a letter.
                    while (p <= 15 && !isEmptyCell(cell(p))) {
                        pattern += cell(p)[0];
                        hasLetter = true;
                        ++p;
                    }
                    // Kept only when it uses a board letter and all n tiles fit before the edge;
                    // stretches of new tiles only are left to premier_mot.
                    if (hasLetter && remaining == 0) {
                        const int length = static_cast<int>(pattern.size());
                        ListeSeq_[length].push_back(
                            StrSeq{pattern, dir == 'H' ? k : j, dir == 'H' ? j : k, dir, length});
                    }
                }
            }
        }
    }
}

void LiteralSolver::trouver_mots_croises()
{
    std::string rack;
    int jokpos = 0;
    for (char c : request_.rack) {
        if (c == ' ')
            ++jokpos;
        else
            rack += c;
    }
    int low = 2, high = 15;
    // crossingBounds narrows the range 2 to 15 to the lengths the request asks for.
    request_.lengths.crossingBounds(low, high);
    scoremax_ = 0;
    const bool longest = request_.lengths.kind == LengthChoice::Kind::Longest;
    for (int i = high; i >= low; --i) {
        // Checked before each length, so Longest keeps every row of the first length that yields
        // any and skips all shorter lengths.
        if (longest && !rows_.empty())
            return;
        if (i < 2 || ListeSeq_[i].empty())
            continue;
        for (std::string_view listed : lists_.words(i)) {
            const std::string word(listed);
            for (const StrSeq& seq : ListeSeq_[i]) {
                std::string pattern = seq.ChaineMot;
                std::string left = rack;
                int jokers = jokpos;
                int t = 0;
                bool fits = word.size() == pattern.size();
                // A '?' takes the word's letter from the rack first, and a blank only when the
                // rack lacks it, marking the square '*'; t counts tiles laid.
                for (int m = 0; fits && m < i; ++m) {
                    if (pattern[m] == '?') {
                        const auto at = left.find(word[m]);
                        if (at != std::string::npos) {
                            left.erase(at, 1);
                        } else if (jokers > 0) {
                            --jokers;
                            pattern[m] = '*';
                        } else {
                            fits = false;
                        }
                        ++t;
                    } else if (pattern[m] != word[m]) {
                        fits = false;
                    }
                }
                if (fits && controle_sequence(pattern, word, seq.PosX, seq.PosY, seq.Dir))
                    addRow(word, seq.PosX, seq.PosY, seq.Dir, seq.Long, motval_ + (t == 7 ? 50 : 0));
            }
        }
    }
}

bool LiteralSolver::controle_sequence(const std::string& pattern, const std::string& word, int posX, int posY,
                                      char dir)
{
    // motval_ gathers the cross words' points and finally the main word's; factPrin_ collects the
    // main word multiplier over all new tiles.
    motval_ = 0;
    factPrin_ = 0;
    int main = 0;
    for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
        const int x = dir == 'H' ? posX + i : posX;
        const int y = dir == 'H' ? posY : posY + i;
        // Reset for each square, so a cross word takes only the word premium under its own new
        // tile.
        factSupp_ = 0;
        if (pattern[i] == '?' || pattern[i] == '*') {
            const bool jok = pattern[i] == '*';
            const std::string lettre(1, word[i]);
            // A new tile is scored twice with its letter premium, once for the main word and once
            // for its cross word; the word premium goes to factPrin_ and factSupp_ respectively.
            main += valeur_pion(lettre, x, y, true, true, jok);
            int cross = valeur_pion(lettre, x, y, true, false, jok);
            int boardPoints = 0;
            const std::string motsupp = crossWord(x, y, dir, word[i], boardPoints);
            cross += boardPoints;
            // A one-letter cross word means there are no neighbours and it adds nothing; any
            // longer cross word missing from the list rejects the whole move.
            if (motsupp.size() >= 2 && motsupp.size() <= 15) {
                if (!controle_mot(motsupp))
                    return false;
                if (factSupp_ > 0)
                    cross *= factSupp_;
                motval_ += cross;
            }
        } else {
            main += valeur_pion(plateau_.plateau(x, y), x, y, false, true, false);
        }
    }
    if (factPrin_ > 0)
        main *= factPrin_;
    motval_ += main;
    return true;
}

void LiteralSolver::premier_mot()
{
    // The opening applies only when no square holds a letter.
    bool DebutPartie = true;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            if (!isEmptyCell(plateau_.plateau(x, y)))
                DebutPartie = false;
        }
    }
    const int jokpos = static_cast<int>(std::count(request_.rack.begin(), request_.rack.end(), ' '));
    const std::string pioche = trimmed(request_.rack);
    int low = 2, high = 15;
    request_.lengths.wholeWordBounds(static_cast<int>(request_.rack.size()), low, high);
    const bool longest = request_.lengths.kind == LengthChoice::Kind::Longest;
    for (int v = high; v >= low; --v) {
        // Longest stops before the next shorter length once this pass has added a row.
        if (longest && trouveSeuls_)
            return;
        for (std::string_view listed : lists_.words(v)) {
            const std::string mot(listed);
            std::string newpioche = pioche;
            int newjok = jokpos;
            std::string S2 = mot;
            bool formed = static_cast<int>(mot.size()) == v;
            for (std::size_t m = 0; formed && m < mot.size(); ++m) {
                // Same rule as the crossing pass: the rack first, then a blank; S2 is the word
                // with '*' where a blank stands in.
                const auto at = newpioche.find(mot[m]);
                if (at != std::string::npos) {
                    newpioche.erase(at, 1);
                } else if (newjok > 0) {
                    --newjok;
                    S2[m] = '*';
                } else {
                    formed = false;
                }
            }
            if (!formed)
                continue;
            if (DebutPartie)
                opening(mot, S2);
            else
                trouver_mots_seuls(mot, S2);
        }
    }
}

void LiteralSolver::opening(const std::string& mot, const std::string& S2)
{
    const int n = static_cast<int>(mot.size());
    auto worth = [&](int position) { return ValeurLettre(std::string(1, S2[position]), request_.language); };
    int s = 8;
    std::vector<std::pair<int, int>> compared;  // (column, letter on a double-letter square)
    // Three- and four-letter words start at column 7; other lengths start at 8 unless a pair below
    // is chosen. For 5 to 7 letters, each pair is a start column and the word position it puts on
    // a double letter. The highest-valued letter wins, and because of >= a tie goes to the later
    // pair. Example: five letters with positions 0 and 4 both worth 1 give s = 8.
    if (n == 3 || n == 4)
        s = 7;
    else if (n == 5)
        compared = {{4, 0}, {8, 4}};
    else if (n == 6)
        compared = {{4, 0}, {3, 1}, {8, 4}, {7, 5}};
    else if (n == 7)
        compared = {{4, 0}, {3, 1}, {2, 2}, {8, 4}, {7, 5}, {6, 6}};
    // Starting at -1 makes the first pair always taken.
    int kept = -1;
    for (const auto& [column, position] : compared) {
        if (worth(position) >= kept) {
            kept = worth(position);
            s = column;
        }
    }
    factPrin_ = 0;
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += valeur_pion(std::string(1, S2[i]), s + i, 8, true, true, false);
    if (factPrin_ > 0)
        sum *= factPrin_;
    const int points = sum + (n == 7 ? 50 : 0);
    addRow(mot, s, 8, 'H', n, points);
    // The down row is the same word at column 8 from row s, given the points computed across.
    addRow(mot, 8, s, 'V', n, points);
    trouveSeuls_ = true;
}

void LiteralSolver::trouver_mots_seuls(const std::string& mot, const std::string& S2)
{
    const int L = static_cast<int>(mot.size());
    for (char dir : {'H', 'V'}) {
        for (int j = 1; j <= 15; ++j) {
            auto at = [&](int k, int& x, int& y) {
                x = dir == 'H' ? k : j;
                y = dir == 'H' ? j : k;
            };
            auto empty = [&](int k) {
                int x, y;
                at(k, x, y);
                return isEmptyCell(plateau_.plateau(x, y));
            };
            for (int k = 1; k + L - 1 <= 15; ++k) {
                // Every square of the word and the squares just before and after it must be empty,
                // so the word never joins a board word along its own line.
                bool free = (k == 1 || empty(k - 1)) && (k + L > 15 || empty(k + L));
                for (int i = 0; free && i < L; ++i)
                    free = empty(k + i);
                if (!free)
                    continue;
                factPrin_ = 0;
                int main = 0;
                int crosses = 0;
                bool touches = false;
                bool bad = false;
                for (int i = 0; i < L && !bad; ++i) {
                    int x, y;
                    at(k + i, x, y);
                    const std::string lettre(1, S2[i]);
                    main += valeur_pion(lettre, x, y, true, true, false);
                    int boardPoints = 0;
                    const std::string motsupp = crossWord(x, y, dir, mot[i], boardPoints);
                    // A tile with no neighbours across adds only to the main word.
                    if (motsupp.size() < 2)
                        continue;
                    touches = true;
                    factSupp_ = 0;
                    int cross = valeur_pion(lettre, x, y, true, false, false) + boardPoints;
                    if (!controle_mot(motsupp)) {
                        bad = true;
                        continue;
                    }
                    if (factSupp_ > 0)
                        cross *= factSupp_;
                    crosses += cross;
                }
                // A word touching nothing is not a move, and one bad cross word rejects the
                // placement.
                if (!touches || bad)
                    continue;
                if (factPrin_ > 0)
                    main *= factPrin_;
                int x, y;
                at(k, x, y);
                addRow(mot, x, y, dir, L, main + crosses + (L == 7 ? 50 : 0));
                trouveSeuls_ = true;
            }
        }
    }
}

int LiteralSolver::valeur_pion(const std::string& lettre, int x, int y, bool newlettre, bool principal, bool jokUtil)
{
    int carval = 0;
    // A board blank (a cell whose second character is '*') or a blank laid now scores nothing.
    if (!((lettre.size() >= 2 && lettre[1] == '*') || jokUtil))
        carval = ValeurLettre(lettre.substr(0, 1), request_.language);
    if (!newlettre)
        return carval;
    const std::string code = plateau_.plateau(x, y);
    int& factor = principal ? factPrin_ : factSupp_;
    // Word premiums multiply the shared factor, where 0 means none yet: two "3" squares give 0 → 2
    // → 4.
    if (code == "1")
        carval *= 2;
    else if (code == "2")
        carval *= 3;
    else if (code == "3")
        factor = (factor == 0 ? 1 : factor) * 2;
    else if (code == "4")
        factor = (factor == 0 ? 1 : factor) * 3;
    return carval;
}

bool LiteralSolver::controle_mot(const std::string& motsupp) const
{
    const int n = static_cast<int>(motsupp.size());
    if (n < 2 || n > 15)
        return false;
    // Both ways accept only lengths 2 to 15; Linear walks the whole list of that length.
    if (check_ == WordCheck::Hashed)
        return lists_.contains(motsupp);
    const auto& list = lists_.words(n);
    return std::find(list.begin(), list.end(), motsupp) != list.end();
}

std::string LiteralSolver::crossWord(int x, int y, char dir, char letter, int& boardPoints)
{
    // A move across makes its cross words down its column, and the other way round.
    const int dx = dir == 'H' ? 0 : 1;
    const int dy = dir == 'H' ? 1 : 0;
    std::string before;
    // Walks back from the square beside (x, y) while squares hold letters, prepending each one.
    // boardPoints is added to, not reset, so callers start it at 0.
    for (int cx = x - dx, cy = y - dy; cx >= 1 && cy >= 1 && !isEmptyCell(plateau_.plateau(cx, cy));
         cx -= dx, cy -= dy) {
        before.insert(before.begin(), plateau_.plateau(cx, cy)[0]);
        boardPoints += valeur_pion(plateau_.plateau(cx, cy), cx, cy, false, false, false);
    }
    std::string after;
    // Then walks forward the same way; the result is one letter long when there are no neighbours.
    for (int cx = x + dx, cy = y + dy; cx <= 15 && cy <= 15 && !isEmptyCell(plateau_.plateau(cx, cy));
         cx += dx, cy += dy) {
        after += plateau_.plateau(cx, cy)[0];
        boardPoints += valeur_pion(plateau_.plateau(cx, cy), cx, cy, false, false, false);
    }
    return before + letter + after;
}

void LiteralSolver::addRow(const std::string& word, int x, int y, char dir, int length, int points)
{
    rows_.push_back(Candidate{word, x, y, dir, length, points});
    // Strictly greater, so best_mot_ keeps the first word to reach the top score.
    if (points > scoremax_) {
        scoremax_ = points;
        best_mot_ = word;
    }
}

}  // namespace motrane::test
