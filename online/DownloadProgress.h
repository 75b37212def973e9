#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "lexicon/LetterValues.h"

class QLocale;

namespace motrane {

// What the download window works out at each progress step, every division truncating.
struct DownloadFigures {
    std::int64_t elapsedSeconds = 0;  // whole seconds since the transfer began
    bool sizeShown = false;           // a second has passed and the size is announced
    std::int64_t kbDone = 0;
    std::int64_t kbMax = 0;
    std::int64_t percent = 0;
    std::int64_t rate = 0;                       // KiB per second
    std::optional<std::int64_t> remainingSeconds;  // once the rate is known
};

// The figures for `received` bytes of `announced` (below 1 when unknown) after `elapsedMs`.
DownloadFigures downloadFigures(std::int64_t received, std::int64_t announced, std::int64_t elapsedMs);

// The three progress labels; a label left empty keeps its text. Nothing with no language.
struct DownloadTexts {
    std::optional<QString> size;
    std::optional<QString> elapsed;
    std::optional<QString> remaining;
};

// The labels for `figures` in `language`, sizes in MiB written with `locale`'s separators.
DownloadTexts downloadTexts(const DownloadFigures& figures, std::int64_t received, std::int64_t announced,
                            Language language, const QLocale& locale);

}  // namespace motrane
