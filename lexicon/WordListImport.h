#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "lexicon/WordLists.h"

namespace motrane {

class Places;

// The largest word-list file an import takes: far above any official list (a few MB).
inline constexpr std::uintmax_t kImportFileByteLimit = 16 * 1024 * 1024;

// What an import found in a file.
struct ImportCounts {
    std::size_t kept = 0;        // distinct words written
    std::size_t skipped = 0;     // lines that are not 2 to 15 letters A to Z
    std::size_t duplicates = 0;  // words met again
    std::size_t emptyLines = 0;  // blank lines, ignored
};

// Why an import or a return to the bundled list did not happen.
enum class ImportProblem {
    None,
    UnknownList,     // not ODS, SOW or TWL
    Missing,         // no such file
    NotRegularFile,  // a folder, a pipe, a device
    TooLarge,        // over kImportFileByteLimit
    Unreadable,      // the file cannot be read
    Binary,          // not text: it holds NUL bytes
    Empty,           // no byte at all
    NoWord,          // not one line is a word of 2 to 15 letters
    Stopped,         // stopped before anything was written
    CannotWrite,     // a folder or file could not be written: `where` names it
    NothingImported, // a return to the bundled list with no imported list in place
};

struct ImportOutcome {
    ImportProblem problem = ImportProblem::None;
    ImportCounts counts;
    // The folder written to, or the file or folder the problem is about.
    std::filesystem::path where;
    // An English sentence for the command line; the windows build their own from the fields.
    std::string message;

    bool ok() const { return problem == ImportProblem::None; }
};

// What the caller gives an import while it works. Both may be empty.
struct ImportControl {
    // Called every `yieldInterval` of work, so that a window can repaint.
    std::function<void()> yield;
    std::chrono::milliseconds yieldInterval{16};
    // A stop asked for before the files are written leaves everything as it was.
    std::stop_token stop;
};

// The fourteen files of a list, as text, and what was found making them.
struct ImportedList {
    std::array<std::string, kMaxWordLength + 1> files;  // files[n]: the text of dico<n>.txt
    ImportCounts counts;
};

// Turns the text of a word-list file into the fourteen files of a list: one word per line,
// any letter case, LF, CR LF or CR line ends, spaces around a word ignored, a UTF-8 byte order
// mark ignored. A line that is not 2 to 15 letters A to Z is skipped and counted; a word met
// again is counted once. Each file holds the words of its length in alphabetical order, one a
// line ended by CR LF. Problems: Binary, Empty, NoWord, Stopped.
ImportProblem parseWordListText(std::string_view text, ImportedList& list, const ImportControl& control = {});

// Reads `file` (through the careful reader, at most kImportFileByteLimit bytes) and writes its
// words as the fourteen files of the list in `listFolder`, made when missing. The files are
// replaced together: when one cannot be written, none is.
ImportOutcome importWordListInto(const std::filesystem::path& file, const std::filesystem::path& listFolder,
                                 const ImportControl& control = {});

// Imports `file` as the list `dicoref` ("ODS", "SOW" or "TWL") where `places` puts the user's
// lists. Running portable, the bundled files are first kept in places.bundledCopyFolder() (once)
// so that useBundledList can put them back. On any problem the list in use is left as it was.
ImportOutcome importWordList(const Places& places, std::string_view dicoref, const std::filesystem::path& file,
                             const ImportControl& control = {});

// Goes back to the list shipped with the program: installed, the imported files (and the index
// image kept for them) are removed; portable, the kept bundled files are written back.
ImportOutcome useBundledList(const Places& places, std::string_view dicoref);

}  // namespace motrane
