#pragma once

#include "texts/Phrase.h"

// The texts that the import of a word list and the return to the bundled list write as they
// work. "%1" is a file or folder, "%2" a number, as each comment says.
namespace motrane::import_texts {

// The import dialog's own title and its file dialog.
extern const Phrase kChooseFileTitle;
extern const Phrase kTextFileFilter;

// While the work runs, in the status bar.
extern const Phrase kImporting;

// After an import: the title, the counts, and whether the list is already in use.
extern const Phrase kImportedTitle;
extern const Phrase kImportedCounts;  // %1 the list, %2 the folder, %3 words kept, %4 lines skipped, %5 duplicates
extern const Phrase kImportedInUse;
extern const Phrase kImportedForLater;

// A refused import, then why; every reason is followed by kListUnchanged.
extern const Phrase kImportFailedTitle;
extern const Phrase kMissing;         // %1 the file
extern const Phrase kNotRegularFile;  // %1
extern const Phrase kTooLarge;        // %1, %2 the largest size in MiB
extern const Phrase kUnreadable;      // %1
extern const Phrase kBinary;          // %1
extern const Phrase kEmpty;           // %1
extern const Phrase kNoWord;          // %1, %2 the lines skipped
extern const Phrase kCannotWrite;     // %1 the folder
extern const Phrase kListUnchanged;

// Going back to the bundled list.
extern const Phrase kBundledTitle;
extern const Phrase kBundledQuestion;  // %1 the list
extern const Phrase kBundledDone;      // %1 the list
extern const Phrase kBundledFailed;    // %1 the folder

}  // namespace motrane::import_texts
