#pragma once

#include <span>

#include <QString>

#include "lexicon/LetterValues.h"
#include "texts/InterfaceTexts.h"
#include "solver/DuplicateFile.h"
#include "solver/Proposal.h"

// The texts a duplicate game writes as it is played: what a proposal came to and why a refused
// one scores nothing. Each gives the text of `language`, and no text for no language.
namespace motrane::duplicateText {

// Why the proposal scores nothing, naming the word, letter or square concerned; for an accepted
// proposal "Coup valable" / "Valid move", for a pass "Passé" / "Passed".
QString verdict(const ProposalVerdict& verdict, Language language);

// An accepted proposal that scores as much as the top.
QString topFound(Language language);

// The captions and hints of the duplicate group and of its entry in the draw bag group.
std::span<const ControlText> panelTexts();

// The countdown's choices, in minutes (0: no limit), as the time field lists them.
std::span<const int> timeChoices();
// One choice of the time field: "3 min", or "Sans limite" / "No limit" for 0.
QString timeChoice(int minutes, Language language);

// "Partie %1 – tour %2" / "Game %1 – turn %2".
QString turnTitle(unsigned long long game, int turn, Language language);
// "Partie %1 terminée" / "Game %1 over".
QString gameOverTitle(unsigned long long game, Language language);
// The player's points against the tops': "120 / 150 (80,0 %)".
QString totals(int player, int tops, int permille, Language language);
// A share in tenths of a percent, with the decimal mark of `language`: "80,0" / "80.0".
QString percent(int permille, Language language);
// What a turn came to once answered: the proposal's points, or why it scores nothing, and the
// top played: "Tour 3 : 0 – VIOLON n'est pas dans la liste de mots. Top : VIOLONS H4, 78".
QString turnResult(int turn, const ProposalVerdict& verdict, const QString& top, int topPoints, bool topFound,
                   Language language);
// The end of a game: total, tops' total, share and tops found, one a line.
QString summary(int player, int tops, int permille, int topsFound, int turns, Language language);
// The end message's first line, and why the game ended.
QString gameOverNoRack(Language language);
QString gameOverNoMove(Language language);
// The question before a running game is stopped.
QString stopQuestion(Language language);
// A game number that is not a whole number.
QString badGameNumber(const QString& text, Language language);
// The tip of the countdown when time is out, and the status when a late proposal is made.
QString timeUp(Language language);
// The headers of the record's columns while a duplicate game is shown.
QString recordHeader(int column, Language language);
// Why a duplicate game file is refused, with its line where it has one and the offending text:
// "ligne 5 : la rangée « Z » n'est pas une lettre de A à O".
QString fileProblem(const DuplicateFileProblem& problem, Language language);

// "Passe" / "Pass" in the record.
QString passWord(Language language);

}  // namespace motrane::duplicateText
