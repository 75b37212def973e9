#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motrane {

// Where Motrane's files are. The program folder holds the data that ships with it (Dicos/,
// Skins/, Aide/). When that folder can be written and is not an installed copy, Motrane runs
// portable: its configuration, index images, Definitions/ and imported word lists stay beside
// the program. Otherwise each user's files go to the user's own folders:
//   configuration   $XDG_CONFIG_HOME/motrane/Motrane_Conf.ini   (~/.config/motrane)
//   cache           $XDG_CACHE_HOME/motrane/  index images, Definitions/, downloads (~/.cache/motrane)
//   data            $XDG_DATA_HOME/motrane/Dicos/  imported word lists (~/.local/share/motrane)
// Every reader and writer of these files asks this class for their place.
class Places {
public:
    enum class Mode {
        Portable,    // everything beside the program
        Installed,   // the user's folders
        Unwritable,  // neither the program folder nor the user's configuration folder can be written
    };

    // The value of an environment variable; nullopt when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    // Whether files can be made in `folder`; the probe creates the folder when it is missing.
    using WriteProbe = std::function<bool(const std::filesystem::path& folder)>;

    static constexpr const char* kConfigurationName = "Motrane_Conf.ini";
    // The write test's file name: a temporary file is made beside it and dropped at once.
    static constexpr const char* kWriteTestName = "Motrane_test.ini";
    // Present in a program folder that a package manager or `cmake --install` put in place:
    // such a copy never writes beside itself, even for a user (root) who could.
    static constexpr const char* kInstalledMarkName = "Motrane_installed.txt";
    // The index image of a list, kept in its index folder.
    static constexpr const char* kIndexImageName = "Motrane_index.bin";
    // Under an imported list's folder when Motrane runs portable: the bundled list it replaced.
    static constexpr const char* kBundledCopyName = "bundled";

    // The process's environment.
    static std::optional<std::string> systemVariable(const char* name);
    // The real write test: creates the folder (and its parents, 0700) when missing, then makes
    // and drops a temporary file there through the atomic writer. Never opens an existing file.
    static bool canWriteIn(const std::filesystem::path& folder);

    // Decides the places of a program living in `programFolder`.
    static Places decide(const std::filesystem::path& programFolder, const Environment& environment = systemVariable,
                         const WriteProbe& probe = canWriteIn);

    Mode mode() const { return mode_; }
    bool portable() const { return mode_ == Mode::Portable; }

    // The folder of the program and of the data shipped with it (absolute).
    const std::filesystem::path& programFolder() const { return program_; }
    // The configuration file read at start-up and written at shutdown.
    std::filesystem::path configurationFile() const;
    // Where the online services keep the pages they save.
    std::filesystem::path definitionsFolder() const;
    // Where a downloaded installer goes.
    std::filesystem::path downloadFolder() const;

    // The folder of the word list shipped with the program ("ODS" lives in Dicos/ODS7).
    std::filesystem::path bundledListFolder(std::string_view dicoref) const;
    // Where an imported list of `dicoref` is written: the user's data folder when installed,
    // the bundled list's own folder when portable.
    std::filesystem::path importedListFolder(std::string_view dicoref) const;
    // Portable only: where the bundled files are kept while an imported list stands in their
    // place; empty when installed (an installed import never touches the bundled list).
    std::filesystem::path bundledCopyFolder(std::string_view dicoref) const;
    // True when the list of `dicoref` in use is one the user imported.
    bool hasImportedList(std::string_view dicoref) const;
    // The folder the list of `dicoref` is read from: the imported list when there is one.
    std::filesystem::path wordListFolder(std::string_view dicoref) const;
    // Where the index image of the list in use is kept (read, and written when rebuilt).
    std::filesystem::path indexFolder(std::string_view dicoref) const;
    // Where an index image made with the package lies, read when the one kept is missing or
    // stale; empty when there is none to look for (portable, or an imported list in use).
    std::filesystem::path shippedIndexFolder(std::string_view dicoref) const;

    // Every folder Motrane may write a file in, for this mode (some may not exist yet).
    std::vector<std::filesystem::path> foldersWrittenTo() const;
    // The folders the write test tried, in order: named in the message when none could be written.
    const std::vector<std::filesystem::path>& foldersTried() const { return tried_; }

    // The user's base folders, as decided (empty when unknown). Exposed for messages and tests.
    const std::filesystem::path& userConfigurationFolder() const { return config_; }
    const std::filesystem::path& userCacheFolder() const { return cache_; }
    const std::filesystem::path& userDataFolder() const { return data_; }

private:
    Places() = default;

    Mode mode_ = Mode::Portable;
    std::filesystem::path program_;
    std::filesystem::path config_;  // <config home>/motrane
    std::filesystem::path cache_;   // <cache home>/motrane
    std::filesystem::path data_;    // <data home>/motrane
    std::vector<std::filesystem::path> tried_;
};

// Creates `folder` and its missing parents (readable by their owner only); true when it is a
// folder afterwards.
bool makeFolders(const std::filesystem::path& folder);

}  // namespace motrane
