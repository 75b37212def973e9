#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "lexicon/FileReader.h"
#include "lexicon/WordLists.h"

namespace motrane {
class Places;
}

namespace motrane {

// What the loader tells its caller while it works. Both callbacks may be empty.
struct LoadCallbacks {
    // Called before the file of `length` letters is read.
    std::function<void(int length)> lengthStarted;
    // Called every few milliseconds of work, so that a window can process its events.
    std::function<void()> yield;
    // Called once when the file of `length` cannot be read, with the reader's message naming it.
    std::function<void(int length, const std::string& message)> fileFailed;
};

// Gives the bytes of the file of `length` letters, or why they cannot be had.
using DictionarySource = std::function<FileContents(int length)>;

enum class LoadStatus { Complete, Failed };

// The folder of a word list under Dicos/ ("ODS" lives in "ODS7"); empty for an unknown list.
std::string dictionaryFolder(std::string_view dicoref);

// listFolder/dico<length>.txt
std::filesystem::path listFile(const std::filesystem::path& listFolder, int length);

// programDir/Dicos/<folder>/dico<length>.txt
std::filesystem::path dictionaryFile(const std::filesystem::path& programDir, std::string_view dicoref,
                                     int length);

// Empties `lists`, then reads the fourteen files of `dicoref` in increasing length.
// On the first file that cannot be opened or read the loading stops: lists already read keep
// their words, the one being read keeps what was read, the longer ones stay empty.
// Each file goes through the careful reader: a folder, FIFO or device in its place fails at
// once, and a file over 64 MiB is refused whole.
LoadStatus loadDictionary(const std::filesystem::path& programDir, std::string_view dicoref, WordLists& lists,
                          const LoadCallbacks& callbacks = {});

// The same loading from the folder that `places` gives for `dicoref` (the user's imported list
// when there is one); the lists learn where their index image is kept and where one made with
// the package may lie.
LoadStatus loadDictionary(const Places& places, std::string_view dicoref, WordLists& lists,
                          const LoadCallbacks& callbacks = {});

// The same loading with the fourteen files' bytes taken from `source`, in increasing length.
LoadStatus loadDictionary(const DictionarySource& source, WordLists& lists, const LoadCallbacks& callbacks = {});

// Splits a file's text into words and appends them to the list of `length`: a line ends at
// LF or CR LF, a lone CR is dropped, the last line needs no line end, empty lines are skipped.
void appendLines(std::string_view text, int length, WordLists& lists, const std::function<void()>& yield = {});

}  // namespace motrane
