#pragma once

#include "texts/Phrase.h"

// The texts that the main window writes as it starts, loads the word lists and applies a skin.
// "%1" and "%2" are filled in as each comment says.
namespace motrane::main_texts {

// The start refused: a program folder without its files, then no folder that can be written.
extern const Phrase kIncorrectInstallationTitle;
extern const Phrase kIncorrectInstallation;
extern const Phrase kRightsTitle;
extern const Phrase kRights;
extern const Phrase kFoldersTried;  // followed by the folders, one a line

// Loading the word lists, in the status bar, and its failure.
extern const Phrase kLoadingLength;  // %1: the word length
extern const Phrase kLoadComplete;
extern const Phrase kLoadFailed;

// A skin that cannot be applied: %1 its name, %2 why (one of the reasons below, with its detail
// and kSkinLine).
extern const Phrase kSkinNotApplied;
extern const Phrase kSkinLine;  // %1: the line
extern const Phrase kSkinMissing;
extern const Phrase kSkinUnreadable;
extern const Phrase kSkinTooLarge;
extern const Phrase kSkinNotText;
extern const Phrase kSkinNoHeader;
extern const Phrase kSkinUnsupportedFormat;
extern const Phrase kSkinBadLine;
extern const Phrase kSkinBadColour;
extern const Phrase kSkinMissingColour;
extern const Phrase kSkinUnknownColour;
extern const Phrase kSkinNoStyleSheet;
extern const Phrase kSkinBadStyleSheet;

}  // namespace motrane::main_texts
