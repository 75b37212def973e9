#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/DrawBag.h"
#include "solver/DuplicateGame.h"
#include "solver/GameHistory.h"
#include "solver/GameRecord.h"
#include "solver/GameState.h"
#include "solver/MoveEntry.h"

namespace motrane {

struct GcgGame;
class WordLists;

// What the session is playing: a game the player leads by hand, a game that plays itself, or a
// duplicate game.
enum class GameMode { Free, AutoPlay, Duplicate };

// What a call changed, as flags: observers redraw what shows each part.
enum class SessionChange : unsigned {
    None = 0,
    Board = 1u << 0,
    Rack = 1u << 1,
    Bag = 1u << 2,
    Remaining = 1u << 3,
    Record = 1u << 4,
    History = 1u << 5,    // what undo and redo can do, and the record as far as redo reaches
    Mode = 1u << 6,
    Saved = 1u << 7,      // whether the game counts as saved
    Duplicate = 1u << 8,  // the duplicate game moved on
    Everything = (1u << 9) - 1,
};
constexpr SessionChange operator|(SessionChange a, SessionChange b)
{
    return static_cast<SessionChange>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr SessionChange& operator|=(SessionChange& a, SessionChange b) { return a = a | b; }
// Whether `set` holds any of `flags`.
constexpr bool touches(SessionChange set, SessionChange flags)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flags)) != 0;
}

// A move made from the rack: tiles laid as a row of the candidate list shows them, tiles put
// back in the bag for as many new ones, or a pass.
struct TurnMove {
    enum class Kind { Play, Exchange, Pass };
    Kind kind = Kind::Pass;
    Candidate row;      // Play
    std::string tiles;  // Exchange: the tiles put back, a space (or '?') for a blank

    static TurnMove play(Candidate row) { return {Kind::Play, std::move(row), {}}; }
    static TurnMove exchange(std::string tiles) { return {Kind::Exchange, {}, std::move(tiles)}; }
    static TurnMove pass() { return {}; }

    friend bool operator==(const TurnMove&, const TurnMove&) = default;
};

// The one owner of the board solver's game: the board (`plateau`), the rack (`pioche`), the draw
// bag and the remaining letters, the record and each player's total, the undo and redo history,
// the mode, whose turn it is, and whether the game has changed since it was last saved or
// loaded. Each action a player can take is one call; after each call that changes something,
// the observers hear what changed, once. Nothing here knows of a window.
//
// The game as it stands is one GameState. Every change is one step of the history except the
// rack typed by hand, which the next step keeps (so that undo gives it back), and the letters of
// a word typed at the arrow, which are one step however many there are.
class GameSession {
public:
    using Observer = std::function<void(SessionChange)>;

    // An empty board and a full bag of `language`'s tile set, drawn from a generator seeded with
    // `seed` (the same seed draws the same tiles).
    explicit GameSession(Language language = Language::French);
    GameSession(Language language, std::uint64_t seed);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // `observer` hears every change from now on; the number returned takes it off again.
    std::size_t addObserver(Observer observer);
    void removeObserver(std::size_t id);

    // ---------------------------------------------------------------- the game as it stands
    const GameState& state() const { return state_; }
    const Board& plateau() const { return state_.board; }
    // The rack text: capitals, a space for a blank, a full stop for a tile worth nothing.
    const std::string& pioche() const { return state_.rack; }
    // The draw bag's tile names in bag order.
    const std::vector<std::string>& bag() const { return state_.bag; }
    // The remaining letters, sorted, '?' for a blank.
    const std::string& restantes() const { return state_.remaining; }
    const GameRecord& record() const { return state_.record; }
    Language language() const { return language_; }
    GameMode mode() const { return mode_; }

    // Each player's total in the record's order; one 0 when the record names no player.
    std::vector<int> totals() const;
    // The player whose turn it is: the one after the player of the last play, pass or exchange;
    // 0 with no such move.
    int playerToMove() const;
    // The game has not changed since it was last saved, loaded, or given up by the player.
    bool PartieSauvee() const;
    // The game as it stands counts as saved: it was saved, or the player chose to lose it.
    void markSaved();

    // The name the record gives the player at the board when it names no player yet.
    void setPlayerNick(std::string nick) { playerNick_ = std::move(nick); }
    // The name the record gives automatic play.
    static constexpr const char* kAutoPlayNick = "Motrane";

    // ---------------------------------------------------------------- language and word list
    // Letters and tiles of another language: the remaining letters are counted again in its set,
    // the bag becomes its set less the tiles in play, and the history starts again from here,
    // the board kept. Whether the game counts as saved does not change. `Language::None` is ignored.
    void setLanguage(Language language);
    // The word list was changed: the board is emptied as one step (undo gives it back), and the
    // game counts as saved, the player having been asked about it before the change.
    void listChanged();
    // The remaining letters counted again: the full set less the tiles on the board.
    void recountRemaining();

    // ---------------------------------------------------------------- the board by hand
    // Lays one tile (A..Z; `blank` for a blank standing for it) on an empty square. False when
    // the square is off the board or taken.
    bool layTile(int x, int y, char letter, bool blank);
    // Takes a tile off; its letter goes back to the remaining letters. False when there is none,
    // or it is a duplicate game's tile.
    bool removeTile(int x, int y);
    // Turns a board tile into a blank standing for its letter, or a blank into an ordinary tile.
    bool switchBlank(int x, int y);

    // The word typed at the arrow, from (x, y) across or down, laid in place of what this word
    // laid before; a tile the word runs over is replaced, a blank staying a blank on its square.
    // The word is cut at the board's edge. A word from another square or in another direction
    // starts a step of its own. Returns how many letters lie on the board.
    int typeWord(int x, int y, bool across, std::string_view word);
    // The word typed is over: the next letters start another word, another step.
    void endWord();
    // A word is being typed, and its step is open.
    bool typing() const { return typing_.has_value(); }
    // Enter after a word typed: when the tiles typed since the word began make a move (in one
    // line, touching the tiles there, from the rack when there is one), the move joins the
    // record for the player whose turn it is and the rack loses its tiles; the word stays one
    // step. What the check found either way; problem NoNewTile when no word is being typed.
    HandMove confirmWord(const WordLists& lists);

    // ---------------------------------------------------------------- the rack and the bag
    // The rack typed by hand (capitals are made of small letters).
    void setRack(std::string_view rack);
    // "Tirage": the rack completed from the bag, one step.
    void draw();
    // Plays a move of the player whose turn it is, one step: a row of the candidate list lays
    // its tiles from the rack; an exchange completes the rack from the bag, then puts the tiles
    // exchanged back in it (the bag must hold seven tiles at least); a pass changes nothing but
    // the record. False, with
    // nothing changed, when the row does not fit the board and the rack, or the rack lacks a
    // tile exchanged, or a tile exchanged is not one the bag's set misses.
    bool playMove(const TurnMove& move);
    bool playCandidate(const Candidate& row) { return playMove(TurnMove::play(row)); }

    // "Vider le plateau": the board, the rack and the record emptied, the remaining letters full,
    // the bag left as it is; one step that undo takes back whole.
    void clearBoard();

    // ---------------------------------------------------------------- undo and redo
    // Possible in a free game only.
    bool canUndo() const;
    bool canRedo() const;
    StepKind undoKind() const { return history_.undoKind(); }
    StepKind redoKind() const { return history_.redoKind(); }
    bool undo();
    bool redo();
    // The game right after entry `entry` of recordInView(); false when that step is gone.
    bool goToEntry(std::size_t entry);
    // The moves as far as redo reaches, and how many of them the board holds.
    const GameRecord& recordInView() const { return history_.recordInView(); }
    std::size_t played() const { return state_.record.size(); }

    // ---------------------------------------------------------------- files
    // A board read from a saved game (.mtp) replaces the game: the rack and the record emptied,
    // the bag left alone. One step; the game counts as saved.
    void loadBoard(const Board& board);
    // A whole game read from a game file replaces the game: board, rack, bag and record (the
    // remaining letters are counted from the board). One step; the game counts as saved.
    void loadGame(const GameState& game);
    // An imported GCG game, one step per move from the game as it stands (the bag left alone);
    // a game with no move is one step to an empty board. The game counts as saved.
    void importGcg(const GcgGame& game);

    // ---------------------------------------------------------------- automatic play
    // From an empty board, an empty rack and a full bag, with a record whose one player is
    // automatic play; one step.
    void startAutoPlay();
    // The rack of the next turn drawn; the turn's step closes with playTurn().
    void drawForTurn();
    // The turn's move: the best row the turn's search found, or a pass when it found none. One
    // step with the draw before it. False when the row does not fit (nothing is played then).
    bool playTurn(const std::optional<Candidate>& best);
    void stopAutoPlay();
    // The replacement of the bag for the games to come (a bag of known draws).
    void useDrawBag(DrawBag bag);

    // ---------------------------------------------------------------- duplicate games
    // A duplicate game, started or resumed, shown from where it stands: the board its tops made,
    // the rack of the turn played, its bag. The game before it goes, undo with it.
    void playDuplicate(std::unique_ptr<DuplicateGame> game);
    const DuplicateGame* duplicate() const { return duplicate_.get(); }
    // A turn waits for the player's answer.
    bool duplicatePlaying() const;
    // The tiles laid on the board since the turn began, and a game tile typed over with
    // another letter (which the check refuses: its square is taken).
    std::vector<ProposedTile> tilesLaidThisTurn() const;
    // Answers the turn being played and shows the next one: the board with the top played, the
    // next rack. The turn answered; nullopt when no turn is being played.
    std::optional<DuplicateTurn> answerDuplicate(const DuplicateProposal& proposal);
    // "Valider": the tiles laid this turn, or a pass when there are none.
    std::optional<DuplicateTurn> submitDuplicate();
    // "Arrêter": the game ends where it is, still shown.
    void stopDuplicate();
    // "Retour au sac": the duplicate game goes; its tops stay on the board as a free game whose
    // record is the tops, with the game's bag.
    void leaveDuplicate();
    // The game's own tiles, which the player may not take off during a duplicate game.
    bool protects(int x, int y) const;

private:
    struct Typing {
        int x, y;
        bool across;
        std::string laid;   // what the word laid last, from its square
        GameState base;     // the game before the word
        bool stepped;       // the word's step is in the history
    };

    void notify(SessionChange changes);
    // Before a change: the rack typed since the last step joins it.
    void openStep();
    // After a change: one step of `kind` when the game changed.
    SessionChange closeStep(StepKind kind);
    void layOne(int x, int y, char letter, bool blank);
    bool takeOne(int x, int y);
    GameRecord recordWith(RecordEntry entry, const std::string& nick) const;
    void emptyGame();
    // The duplicate game or automatic play ends, as a game replaces it: what changed.
    SessionChange dropDuplicate();
    SessionChange endAutoPlay();
    void showDuplicateTurn();
    std::uint64_t nextSeed() { return seeds_(); }

    Language language_;
    std::mt19937_64 seeds_;
    DrawBag drawBag_;
    GameState state_;
    GameHistory history_;
    std::optional<GameState> saved_;
    GameMode mode_ = GameMode::Free;
    std::optional<Typing> typing_;
    bool turnOpen_ = false;
    std::unique_ptr<DuplicateGame> duplicate_;
    bool duplicateStopped_ = false;
    std::string playerNick_ = "Joueur";
    bool toldSaved_ = true;
    std::vector<std::pair<std::size_t, Observer>> observers_;
    std::size_t nextObserver_ = 1;
};

// The remaining letters of a board: the full set of `language` less the tiles on it.
std::string remainingLetters(const Board& board, Language language);

}  // namespace motrane
