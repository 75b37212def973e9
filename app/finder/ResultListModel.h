#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "finder/FinderResult.h"
#include "finder/JokerLetters.h"
#include "lexicon/LetterValues.h"

namespace motrane {

// The rows of one result list: three columns (an empty one, the word, the score), the words
// copied so that the list outlives a reloading of the word lists.
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ResultListModel(int length, QObject* parent = nullptr);

    int length() const { return length_; }
    // Removes every row.
    void clear();
    // Appends copies of `rows` at the end.
    void appendRows(std::span<const FoundWord> rows);
    // Reorders the rows with `sort`; the selection follows its rows.
    void reorder(const std::function<void(std::vector<FoundWord>&)>& sort);
    // The caption of the word column.
    void setWordCaption(const QString& caption);
    QString wordCaption() const { return wordCaption_; }
    // The word of a row in capitals, as it is copied and looked up.
    QString word(int row) const;
    // The word as the list shows it: the letters that jokers stand for in lower case.
    QString shownWord(int row) const;
    // Bit i set when letter i of the row's word takes a joker.
    std::uint16_t jokersOf(int row) const;
    int score(int row) const;
    // The language of the rows' hints.
    void setLanguage(Language language) { language_ = language; }
    // Which letters of the rows take jokers, for the search the rows come from; none: no marks.
    // It must outlive the rows.
    void setJokerLetters(const JokerLetters* jokers) { jokers_ = jokers; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A copy of `word` that stays where it is for as long as the rows do.
    std::string_view keep(std::string_view word);

    int length_;
    // The words' letters, in blocks that never move: the rows view them.
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0;
    std::size_t blockSize_ = 0;
    std::vector<FoundWord> rows_;
    QString wordCaption_;
    Language language_ = Language::None;
    const JokerLetters* jokers_ = nullptr;
};

}  // namespace motrane
