#pragma once

#include <QString>

#include "lexicon/LetterValues.h"
#include "solver/Proposal.h"

// The texts a duplicate game writes as it is played: what a proposal came to and why a refused
// one scores nothing. Each gives the text of `language`, and no text for no language.
namespace motrane::duplicateText {

// Why the proposal scores nothing, naming the word, letter or square concerned; for an accepted
// proposal "Coup valable" / "Valid move", for a pass "Passé" / "Passed".
QString verdict(const ProposalVerdict& verdict, Language language);

// An accepted proposal that scores as much as the top.
QString topFound(Language language);

}  // namespace motrane::duplicateText
