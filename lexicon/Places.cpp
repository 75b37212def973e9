#include "lexicon/Places.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lexicon/AtomicFile.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordLists.h"

namespace motrane {

namespace {

namespace fs = std::filesystem;

constexpr const char* kListNames[] = {"ODS", "SOW", "TWL"};

// A base folder named by an environment variable: used only when it is an absolute path
// (a relative one is invalid and ignored, as the XDG rules ask), else `fallback` under the home.
fs::path baseFolder(const Places::Environment& environment, const char* variable, const fs::path& home,
                    const char* fallback)
{
    if (auto value = environment(variable); value && !value->empty() && fs::path(*value).is_absolute())
        return fs::path(*value);
    if (home.empty())
        return {};
    return home / fallback;
}

bool isRegularFile(const fs::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool holdsWholeList(const fs::path& folder)
{
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        if (!isRegularFile(listFile(folder, n)))
            return false;
    return true;
}

}  // namespace

std::optional<std::string> Places::systemVariable(const char* name)
{
    if (const char* value = std::getenv(name))
        return std::string(value);
    if (std::string_view(name) == "HOME") {
        // A session without HOME still has a home: the one the user database gives.
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            return std::string(entry->pw_dir);
    }
    return std::nullopt;
}

bool Places::canWriteIn(const fs::path& folder)
{
    if (folder.empty() || !makeFolders(folder))
        return false;
    // A temporary file is made beside the probe's name and dropped again; the name itself is
    // never opened, so a FIFO or a device lying there cannot hold the caller, it only fails it.
    AtomicFile probe(folder / kWriteTestName);
    const bool writable = probe.open();
    probe.abort();
    return writable;
}

Places Places::decide(const fs::path& programFolder, const Environment& environment, const WriteProbe& probe)
{
    Places places;
    std::error_code ec;
    places.program_ = fs::absolute(programFolder, ec).lexically_normal();
    if (ec)
        places.program_ = programFolder;
    // A trailing separator leaves an empty last name; the folder is the same without it.
    if (!places.program_.has_filename() && places.program_.has_parent_path())
        places.program_ = places.program_.parent_path();

    fs::path home;
    if (auto value = environment("HOME"); value && !value->empty() && fs::path(*value).is_absolute())
        home = *value;
    const fs::path configHome = baseFolder(environment, "XDG_CONFIG_HOME", home, ".config");
    const fs::path cacheHome = baseFolder(environment, "XDG_CACHE_HOME", home, ".cache");
    const fs::path dataHome = baseFolder(environment, "XDG_DATA_HOME", home, ".local/share");
    if (!configHome.empty())
        places.config_ = configHome / "motrane";
    if (!cacheHome.empty())
        places.cache_ = cacheHome / "motrane";
    if (!dataHome.empty())
        places.data_ = dataHome / "motrane";

    const bool installedCopy = isRegularFile(places.program_ / kInstalledMarkName);
    if (!installedCopy) {
        places.tried_.push_back(places.program_);
        if (probe(places.program_)) {
            places.mode_ = Mode::Portable;
            return places;
        }
    }
    if (!places.config_.empty()) {
        places.tried_.push_back(places.config_);
        if (probe(places.config_)) {
            places.mode_ = Mode::Installed;
            // The folders handed out for writing exist; one that cannot be made only means
            // that what would go there is made again at each start.
            makeFolders(places.definitionsFolder());
            for (const char* list : kListNames)
                makeFolders(places.indexFolder(list));
            return places;
        }
    }
    places.mode_ = Mode::Unwritable;
    return places;
}

fs::path Places::configurationFile() const
{
    const fs::path beside = program_ / kConfigurationName;
    switch (mode_) {
    case Mode::Portable:
        return beside;
    case Mode::Installed:
        return config_ / kConfigurationName;
    case Mode::Unwritable:
        // Only read, for the language of the rights message: the one beside the program if any.
        if (config_.empty() || isRegularFile(beside))
            return beside;
        return config_ / kConfigurationName;
    }
    return beside;
}

fs::path Places::definitionsFolder() const
{
    return portable() || cache_.empty() ? program_ / "Definitions" : cache_ / "Definitions";
}

fs::path Places::downloadFolder() const { return portable() || cache_.empty() ? program_ : cache_; }

fs::path Places::bundledListFolder(std::string_view dicoref) const
{
    return program_ / "Dicos" / dictionaryFolder(dicoref);
}

fs::path Places::importedListFolder(std::string_view dicoref) const
{
    if (portable() || data_.empty())
        return bundledListFolder(dicoref);
    return data_ / "Dicos" / dictionaryFolder(dicoref);
}

fs::path Places::bundledCopyFolder(std::string_view dicoref) const
{
    if (!portable())
        return {};
    return bundledListFolder(dicoref) / kBundledCopyName;
}

bool Places::hasImportedList(std::string_view dicoref) const
{
    if (dictionaryFolder(dicoref).empty())
        return false;
    if (portable())
        return holdsWholeList(bundledCopyFolder(dicoref));
    return !data_.empty() && holdsWholeList(importedListFolder(dicoref));
}

fs::path Places::wordListFolder(std::string_view dicoref) const
{
    if (!portable() && hasImportedList(dicoref))
        return importedListFolder(dicoref);
    return bundledListFolder(dicoref);
}

fs::path Places::indexFolder(std::string_view dicoref) const
{
    if (portable() || cache_.empty())
        return wordListFolder(dicoref);
    return cache_ / "Dicos" / dictionaryFolder(dicoref);
}

fs::path Places::shippedIndexFolder(std::string_view dicoref) const
{
    if (portable() || hasImportedList(dicoref))
        return {};
    return bundledListFolder(dicoref);
}

std::vector<fs::path> Places::foldersWrittenTo() const
{
    std::vector<fs::path> folders;
    switch (mode_) {
    case Mode::Portable:
        folders.push_back(program_);
        folders.push_back(definitionsFolder());
        for (const char* list : kListNames) {
            folders.push_back(bundledListFolder(list));
            folders.push_back(bundledCopyFolder(list));
        }
        break;
    case Mode::Installed:
        folders.push_back(config_);
        folders.push_back(cache_);
        folders.push_back(definitionsFolder());
        for (const char* list : kListNames) {
            folders.push_back(indexFolder(list));
            folders.push_back(importedListFolder(list));
        }
        break;
    case Mode::Unwritable:
        break;
    }
    return folders;
}

bool makeFolders(const fs::path& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (folder.has_parent_path() && folder.parent_path() != folder && !makeFolders(folder.parent_path()))
        return false;
    if (::mkdir(folder.c_str(), 0700) == 0)
        return true;
    // Made meanwhile by another process: as good.
    return errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace motrane
