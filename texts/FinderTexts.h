#pragma once

#include <QString>
#include <cstdint>

#include "lexicon/LetterValues.h"

// The texts of the word finder that depend on values: status texts, captions, summaries and
// verdicts. Each gives the text of `language`, and an empty text when there is no language.
namespace motrane::finderText {

QString enterLetters(Language language);
QString searching(int length, Language language);
QString searchComplete(Language language);
QString totals(int count, const QString& best, int score, Language language);

// The search button while it starts a search or stops one: caption and hint.
QString startCaption(Language language);
QString startHint(Language language);
QString stopCaption(Language language);
QString stopHint(Language language);

// The result lists: captions of columns 1 and 2, the count caption and the list's hint.
QString wordColumn(Language language);
QString scoreColumn();
QString countCaption(int rows, int length, Language language);
QString listHint(Language language);
// The hint of a row whose letters marked in `jokers` (bit i: letter i) take jokers: the word
// with a "?" for each of them, and the letters they stand for.
QString jokerHint(const QString& word, std::uint16_t jokers, Language language);

// The word check's verdict on `word`.
QString verdict(const QString& word, bool accepted, Language language);
// What the word check says of a word shorter than 2 or longer than 15 letters.
QString wordLengthOutOfRange(Language language);
// What the result group says after a search that found no word.
QString noWordFound(Language language);

// The summary grid: the label of a row (0..4) and the summaries.
QString summaryLabel(int row, Language language);
QString rackSummary(const QString& rack, int jokers, Language language);
enum class Place { Anywhere, FromStart, FromEnd };
QString placeSummary(const QString& letters, Place place, const QString& position, Language language);
QString allWordsSummary(Language language);
QString longestWordsSummary(Language language);
QString wordsOfSummary(const QString& length, Language language);

}  // namespace motrane::finderText
