/*
 * Imports a user's word list in three steps. The text is read within a size bound, then parsed
 * into one file per word length, each holding sorted, unique, capitalized words ended by CRLF, and
 * only then written. Writing goes through atomic files, so all files of a list are written before
 * any of them replaces its target. When portable and the bundled list is replaced for the first
 * time, the bundled files are first copied aside; useBundledList undoes either kind of import.
 */
#include "lexicon/WordListImport.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "lexicon/AtomicFile.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/FileReader.h"
#include "lexicon/Places.h"

namespace motrane {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Calls the caller's yield once its interval has passed; cheap to ask often.
class YieldClock {
public:
    explicit YieldClock(const ImportControl& control) : control_(control), next_(Clock::now() + control.yieldInterval) {}
    void tick()
    {
        // The clock is read only at every 1024th call, so one tick per line stays cheap. With no
        // yield function, the clock is never read.
        if (!control_.yield || ++calls_ % 1024 != 0 || Clock::now() < next_)
            return;
        control_.yield();
        // The next interval starts after the yield returns, so the time spent yielding is not
        // counted against the parse.
        next_ = Clock::now() + control_.yieldInterval;
    }

private:
    const ImportControl& control_;
    Clock::time_point next_;
    unsigned calls_ = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

ImportOutcome problem(ImportProblem what, fs::path where, std::string message)
{
    ImportOutcome outcome;
    outcome.problem = what;
    outcome.where = std::move(where);
    outcome.message = std::move(message);
    return outcome;
}

// Read failures map one to one, except Unreadable and the never-expected None, which both give
// Unreadable.
ImportProblem readProblem(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::Missing:
        return ImportProblem::Missing;
    case ReadFailure::NotRegularFile:
        return ImportProblem::NotRegularFile;
    case ReadFailure::TooLarge:
        return ImportProblem::TooLarge;
    case ReadFailure::Unreadable:
    case ReadFailure::None:
        break;
    }
    return ImportProblem::Unreadable;
}

// Replaces the fourteen files of `folder` with `files` together: every new file is written in
// full beside its target before the first one takes its place.
ImportOutcome writeList(const fs::path& folder, const std::array<std::string, kMaxWordLength + 1>& files)
{
    if (!makeFolders(folder))
        return problem(ImportProblem::CannotWrite, folder, "Cannot make the folder " + quoted(folder) + ".");
    // Every AtomicFile is kept until all the commits. Each holds its fully written temporary file,
    // and the first failed open or write returns before any target is replaced.
    std::vector<std::unique_ptr<AtomicFile>> out;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        out.push_back(std::make_unique<AtomicFile>(listFile(folder, n)));
        if (!out.back()->open() || !out.back()->write(files[static_cast<std::size_t>(n)]))
            return problem(ImportProblem::CannotWrite, folder, out.back()->error());
    }
    for (auto& file : out)
        if (!file->commit())
            return problem(ImportProblem::CannotWrite, folder, file->error());
    ImportOutcome done;
    done.where = folder;
    return done;
}

// The fourteen files of the list in `folder`, read whole; the first that cannot be read fails all.
ImportOutcome readList(const fs::path& folder, std::array<std::string, kMaxWordLength + 1>& files)
{
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        // Each file is bounded by the dictionary limit, not the import limit. A failure is
        // reported with the failing file's path, not the folder's.
        FileContents contents = readFileCarefully(listFile(folder, n), kDictionaryFileByteLimit);
        if (!contents.ok())
            return problem(readProblem(contents.failure), listFile(folder, n), contents.message);
        files[static_cast<std::size_t>(n)] = std::move(contents.bytes);
    }
    ImportOutcome done;
    done.where = folder;
    return done;
}

void removeList(const fs::path& folder)
{
    std::error_code ignored;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        fs::remove(listFile(folder, n), ignored);
    fs::remove(folder, ignored);  // only when nothing else lies there
}

bool knownList(std::string_view dicoref) { return !dictionaryFolder(dicoref).empty(); }

ImportOutcome unknownList(std::string_view dicoref)
{
    return problem(ImportProblem::UnknownList, {},
                   "Unknown word list '" + std::string(dicoref) + "' (expected ODS, SOW or TWL).");
}

}  // namespace

ImportProblem parseWordListText(std::string_view text, ImportedList& list, const ImportControl& control)
{
    // The list is cleared first, so a failed or stopped parse never leaves words from an earlier
    // call.
    list = ImportedList{};
    // An empty text is reported as Empty before the NUL check. A single NUL anywhere makes the
    // whole text Binary.
    if (text.empty())
        return ImportProblem::Empty;
    if (text.find('\0') != std::string_view::npos)
        return ImportProblem::Binary;
    // That three-byte prefix is dropped only at the very start, so it cannot make the first line
    // fail the letter test.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    YieldClock clock(control);
    std::array<std::vector<std::string>, kMaxWordLength + 1> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end;
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && isBlank(line.back()))
            line.remove_suffix(1);
        // A line of only blanks counts as empty. For example, "  chat\t" trims to "chat" and goes
        // to the length-4 list as "CHAT", while "l'eau" or a 16-letter line is skipped.
        if (line.empty()) {
            ++list.counts.emptyLines;
        } else if (line.size() < static_cast<std::size_t>(kMinWordLength) ||
                   line.size() > static_cast<std::size_t>(kMaxWordLength) ||
                   !std::all_of(line.begin(), line.end(), isLetter)) {
            ++list.counts.skipped;
        } else {
            std::string word(line);
            std::transform(word.begin(), word.end(), word.begin(), upper);
            words[word.size()].push_back(std::move(word));
        }
        clock.tick();
        // Stopping is checked after each line, so a stop request is noticed within one line of
        // work.
        if (control.stop.stop_requested())
            return ImportProblem::Stopped;
    }

    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        auto& ofLength = words[static_cast<std::size_t>(n)];
        std::sort(ofLength.begin(), ofLength.end());
        // Duplicates are counted after capitalizing: "ab" and "AB" both become "AB", giving one
        // kept word and one duplicate.
        const auto last = std::unique(ofLength.begin(), ofLength.end());
        list.counts.duplicates += static_cast<std::size_t>(ofLength.end() - last);
        ofLength.erase(last, ofLength.end());
        list.counts.kept += ofLength.size();
        std::string& file = list.files[static_cast<std::size_t>(n)];
        // Each word takes n letters plus CR and LF, so the reserve is exact: three two-letter
        // words need 12 bytes.
        file.reserve(ofLength.size() * static_cast<std::size_t>(n + 2));
        for (const std::string& word : ofLength) {
            file += word;
            file += "\r\n";
        }
        if (control.yield)
            control.yield();
        if (control.stop.stop_requested())
            return ImportProblem::Stopped;
    }
    // Only the kept words decide success: a text made only of skipped lines gives NoWord.
    return list.counts.kept == 0 ? ImportProblem::NoWord : ImportProblem::None;
}

namespace {

// Reads and parses `file`; a problem comes with its message.
ImportOutcome readWordListFile(const fs::path& file, ImportedList& list, const ImportControl& control)
{
    const FileContents contents = readFileCarefully(file, kImportFileByteLimit);
    if (!contents.ok())
        return problem(readProblem(contents.failure), file, contents.message);
    ImportOutcome outcome;
    outcome.problem = parseWordListText(contents.bytes, list, control);
    outcome.counts = list.counts;
    outcome.where = file;
    switch (outcome.problem) {
    case ImportProblem::None:
        break;
    case ImportProblem::Binary:
        outcome.message = "The file " + quoted(file) + " is not a text file: it holds NUL bytes.";
        break;
    case ImportProblem::Empty:
        outcome.message = "The file " + quoted(file) + " is empty.";
        break;
    case ImportProblem::NoWord:
        outcome.message = "The file " + quoted(file) + " holds no word of 2 to 15 letters A to Z.";
        break;
    // Stopped is the only other result parseWordListText gives, so it ends up here.
    default:
        outcome.message = "The import of " + quoted(file) + " was stopped.";
        break;
    }
    return outcome;
}

}  // namespace

ImportOutcome importWordListInto(const fs::path& file, const fs::path& listFolder, const ImportControl& control)
{
    ImportedList list;
    // Nothing is written unless the whole file parsed, so a bad file leaves the list folder as it
    // was.
    if (ImportOutcome read = readWordListFile(file, list, control); !read.ok())
        return read;
    ImportOutcome written = writeList(listFolder, list.files);
    written.counts = list.counts;
    return written;
}

ImportOutcome importWordList(const Places& places, std::string_view dicoref, const fs::path& file,
                             const ImportControl& control)
{
    if (!knownList(dicoref))
        return unknownList(dicoref);
    const fs::path target = places.importedListFolder(dicoref);
    const fs::path copy = places.bundledCopyFolder(dicoref);
    // When installed, the copy folder is empty and the import is written to the user's data
    // folder. When portable with an import already in place, that import is overwritten and the
    // kept bundled copy is left alone.
    if (copy.empty() || places.hasImportedList(dicoref))
        return importWordListInto(file, target, control);

    // Portable, over the bundled list: the import is checked whole before the bundled files are
    // kept aside, and a kept copy made for an import that then fails is dropped again.
    ImportedList list;
    if (ImportOutcome read = readWordListFile(file, list, control); !read.ok())
        return read;
    std::array<std::string, kMaxWordLength + 1> bundled;
    // When portable, the import's target is the bundled list's own folder, so the bundled files
    // are read from there before they are overwritten.
    if (ImportOutcome read = readList(target, bundled); !read.ok())
        return read;
    if (ImportOutcome kept = writeList(copy, bundled); !kept.ok())
        return kept;
    ImportOutcome written = writeList(target, list.files);
    written.counts = list.counts;
    // In portable mode, the presence of the copy is what marks an import, so a leftover copy would
    // make hasImportedList report one.
    if (!written.ok())
        removeList(copy);
    return written;
}

ImportOutcome useBundledList(const Places& places, std::string_view dicoref)
{
    if (!knownList(dicoref))
        return unknownList(dicoref);
    if (!places.hasImportedList(dicoref))
        return problem(ImportProblem::NothingImported, places.bundledListFolder(dicoref),
                       "The list " + std::string(dicoref) + " in use is the bundled one.");
    const fs::path copy = places.bundledCopyFolder(dicoref);
    if (copy.empty()) {
        // Installed: the bundled list was never touched; the imported one goes, with the index
        // image kept for it, which no longer matches the list in use.
        const fs::path imported = places.importedListFolder(dicoref);
        removeList(imported);
        std::error_code ignored;
        fs::remove(places.indexFolder(dicoref) / Places::kIndexImageName, ignored);
        // Removal errors are ignored above, so success is judged by asking again whether a whole
        // imported list remains.
        if (places.hasImportedList(dicoref))
            return problem(ImportProblem::CannotWrite, imported, "Cannot remove the files of " + quoted(imported) + ".");
        ImportOutcome done;
        done.where = places.bundledListFolder(dicoref);
        return done;
    }
    std::array<std::string, kMaxWordLength + 1> bundled;
    if (ImportOutcome read = readList(copy, bundled); !read.ok())
        return read;
    // The copy is removed only after the bundled files are back. A failed write keeps the copy, so
    // the list still counts as imported and can be restored again.
    ImportOutcome written = writeList(places.bundledListFolder(dicoref), bundled);
    if (written.ok())
        removeList(copy);
    return written;
}

}  // namespace motrane
