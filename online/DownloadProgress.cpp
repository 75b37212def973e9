/*
 * Turns a transfer's byte counts and elapsed milliseconds into whole-number progress figures, then
 * turns those figures into the size, elapsed and remaining labels of the download window in the
 * chosen language.
 */
#include "online/DownloadProgress.h"

#include <QLocale>

#include "texts/OnlineTexts.h"

namespace motrane {

namespace {

// Pads values below 10 with a leading zero, so 7 gives "07" and 42 gives "42".
QString twoDigits(std::int64_t value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

// Bytes to MiB with two decimals in the locale's decimal separator; 1572864 bytes gives 1.50.
QString megabytes(std::int64_t bytes, const QLocale& locale)
{
    return locale.toString(static_cast<double>(bytes) / 1024 / 1024, 'f', 2);
}

}  // namespace

// For example, 512000 of 1024000 bytes after 2500 ms gives 2 s, 500 of 1000 KiB, 50 %, 250 KiB/s
// and (1000 - 500) / 250 = 2 s remaining.
DownloadFigures downloadFigures(std::int64_t received, std::int64_t announced, std::int64_t elapsedMs)
{
    DownloadFigures f;
    f.elapsedSeconds = elapsedMs / 1000;
    // Before one whole second has passed, or with no announced size, only elapsedSeconds is set
    // and every other figure keeps its default.
    if (f.elapsedSeconds < 1 || announced < 1)
        return f;
    f.sizeShown = true;
    f.kbDone = received / 1024;
    f.kbMax = announced / 1024;
    // Below one KiB announced the percentage counts bytes.
    f.percent = f.kbMax > 0 ? f.kbDone * 100 / f.kbMax : received * 100 / announced;
    // The rate is 0 while under one KiB has come per second on average, and remainingSeconds then
    // stays empty.
    f.rate = f.kbDone / f.elapsedSeconds;
    if (f.rate > 0)
        f.remainingSeconds = (f.kbMax - f.kbDone) / f.rate;
    return f;
}

// Uses only `received` and `announced` for the MiB figures. Every other number comes from `f`, so
// both should describe the same moment.
DownloadTexts downloadTexts(const DownloadFigures& f, std::int64_t received, std::int64_t announced,
                            Language language, const QLocale& locale)
{
    using namespace online_texts;
    DownloadTexts texts;
    if (language == Language::None)
        return texts;
    const QString unit = inLanguage(kByteUnit, language);

    // The size label is set only once the figures show a size; otherwise it stays nullopt and the
    // window keeps its current text.
    if (f.sizeShown)
        texts.size = inLanguage(kQuantityLabel, language) + megabytes(received, locale) + QStringLiteral(" M") + unit
                     + QStringLiteral(" / ") + megabytes(announced, locale) + QStringLiteral(" M") + unit
                     + QStringLiteral(" (%1%)").arg(f.percent) + inLanguage(kRateLink, language)
                     + QString::number(f.rate) + QStringLiteral(" K") + unit + QStringLiteral("/s");

    // Hours appear only when above zero, and minutes when hours or minutes are: 3725 s reads "1 h
    // 02 min 05 s", 65 s reads "01 min 05 s" and 5 s reads "05 s".
    const std::int64_t hours = f.elapsedSeconds / 3600;
    const std::int64_t minutes = f.elapsedSeconds / 60 % 60;
    const std::int64_t seconds = f.elapsedSeconds % 60;
    QString elapsed = inLanguage(kElapsedLabel, language);
    if (hours > 0)
        elapsed += QStringLiteral("%1 h ").arg(hours);
    if (hours > 0 || minutes > 0)
        elapsed += twoDigits(minutes) + QStringLiteral(" min ");
    texts.elapsed = elapsed + twoDigits(seconds) + QStringLiteral(" s");

    // The remaining time is never split into hours, so 3725 s reads "62 min 05 s".
    if (f.remainingSeconds) {
        const std::int64_t m = *f.remainingSeconds / 60;
        const std::int64_t s = *f.remainingSeconds - 60 * m;
        QString remaining = inLanguage(kRemainingLabel, language);
        if (m > 0)
            remaining += twoDigits(m) + QStringLiteral(" min ");
        texts.remaining = remaining + twoDigits(s) + QStringLiteral(" s");
    }
    return texts;
}

}  // namespace motrane
