#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lexicon/WordLists.h"
#include "solver/Board.h"
#include "solver/SearchRequest.h"
#include "solver/SearchResult.h"

namespace motrane::test {

// The three searches of one "Chercher" click done the long way, step by step as the rules
// describe them: every word against every sequence, every formable word at every start,
// cross words looked up by walking the list of their length. Slow on purpose; the engine
// must list exactly what this lists, in the same order.
class LiteralSolver {
public:
    enum class WordCheck { Linear, Hashed };

    // `Hashed` swaps the walk of the list for WordLists::contains, which answers the same.
    explicit LiteralSolver(const WordLists& lists, WordCheck check = WordCheck::Linear);

    SearchResult search(const Board& board, const SearchRequest& request);

    // The points of one move scored the long way: `laid` from square (x, y) along `direction`,
    // board letters included, the letters of blanks laid now in lower case. Nullopt when a cross
    // word is not in the list (the main word is not checked).
    std::optional<int> points(const Board& board, const std::string& laid, int x, int y, char direction,
                              Language language);

private:
    struct StrSeq {
        std::string ChaineMot;
        int PosX, PosY;
        char Dir;
        int Long;
    };

    void trouver_sequences();
    void trouver_mots_croises();
    bool controle_sequence(const std::string& pattern, const std::string& word, int posX, int posY, char dir);
    void premier_mot();
    void trouver_mots_seuls(const std::string& mot, const std::string& S2);
    void opening(const std::string& mot, const std::string& S2);

    int valeur_pion(const std::string& lettre, int x, int y, bool newlettre, bool principal, bool jokUtil);
    bool controle_mot(const std::string& motsupp) const;
    std::string crossWord(int x, int y, char dir, char letter, int& boardPoints);
    void addRow(const std::string& word, int x, int y, char dir, int length, int points);

    const WordLists& lists_;
    WordCheck check_;
    Board plateau_;
    SearchRequest request_;
    std::vector<std::vector<StrSeq>> ListeSeq_;
    std::vector<Candidate> rows_;
    int scoremax_ = 0;
    std::string best_mot_;
    bool trouveSeuls_ = false;
    int factPrin_ = 0;
    int factSupp_ = 0;
    int motval_ = 0;
};

}  // namespace motrane::test
