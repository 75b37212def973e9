#pragma once

#include <filesystem>
#include <string>

#include "solver/GameRecord.h"

namespace motrane {

// The record as a GCG file: "#character-encoding UTF-8" first, then "#player1 nick name" for
// each player (the nick again when there is no full name; spaces and colons in a nick become
// '_'), "#lexicon" when the record names one, the other pragmas kept, then one line a move:
//   >nick: RACK 8D WO.D +24 24   a play (row number and column letter across, column letter
//                                and row number down; '.' for a letter already on the board;
//                                a blank's letter in lower case)
//   >nick: RACK - +0 24          a pass;  >nick: RACK -ABC +0 24 (or -3) an exchange
//   >nick: RACK -- -24 0         a withdrawn play
//   >nick: RACK (challenge) +5 29, >nick: RACK (time) -10 19
//   >nick: (ABC) +12 41          end-of-game rack points ("RACK (ABC) -6 35" when the rack is given)
// each followed by "#note" lines, one a line of its note. A rack not known (empty) is left out,
// as readers allow. Lines end with LF.
std::string gcgText(const GameRecord& record);

// The move of an entry as a GCG move line writes it after the rack: "8G JU.E" for a play, "-",
// "-ABC", "-3", "--", "(challenge)", "(time)" or "(ABC)" for the other kinds.
std::string gcgMove(const RecordEntry& entry);

// Replaces `file` whole by the record's GCG text; false, with the reason in `error` and the
// file as it was, when it cannot be written.
bool saveGcg(const std::filesystem::path& file, const GameRecord& record, std::string& error);

}  // namespace motrane
