/*
 * Holds the rows of one result list as a Qt table model. It copies each word's letters into blocks
 * the model owns, so each row's string_view stays valid until clear. appendRows copies incoming
 * words through keep and announces them as inserted rows. reorder sorts rows_ in place and uses
 * each word's own address to move the persistent indexes after their rows. data and headerData
 * show column 1 as the word, with joker letters in lower case, and column 2 as the score. clear
 * drops the rows and the blocks together, since the rows view the blocks.
 */
#include "app/finder/ResultListModel.h"

#include <algorithm>
#include <cstring>

#include "texts/FinderTexts.h"

namespace motrane {

namespace {
// Words are packed into blocks of this many bytes; a longer word gets a block of its own size.
constexpr std::size_t kBlockSize = 64 * 1024;
}  // namespace

ResultListModel::ResultListModel(int length, QObject* parent) : QAbstractTableModel(parent), length_(length) {}

void ResultListModel::appendRows(std::span<const FoundWord> rows)
{
    if (rows.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    // The new rows take indexes first to first+n−1: with 10 rows shown and 3 appended, rows 10 to
    // 12 are announced.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (const FoundWord& row : rows)
        rows_.push_back(FoundWord{keep(row.word), row.score});
    endInsertRows();
}

void ResultListModel::clear()
{
    beginResetModel();
    rows_.clear();
    blocks_.clear();
    // Zero sizes make the next keep start a fresh block.
    blockUsed_ = blockSize_ = 0;
    endResetModel();
}

std::string_view ResultListModel::keep(std::string_view word)
{
    // A word that would overflow the current block starts a new one, and the old block's unused
    // tail stays empty: with 65530 of 65536 bytes used, a 7-letter word opens a new block.
    if (blocks_.empty() || blockUsed_ + word.size() > blockSize_) {
        // The max lets a word longer than a block still fit whole.
        blockSize_ = std::max(kBlockSize, word.size());
        blocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    std::memcpy(at, word.data(), word.size());
    blockUsed_ += word.size();
    // The view stays valid while rows_ grows, because blocks_ moves only the pointers, never the
    // letters.
    return {at, word.size()};
}

void ResultListModel::reorder(const std::function<void(std::vector<FoundWord>&)>& sort)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as the selection, are read before the sort; rows_ is copied only
    // when some exist.
    const QModelIndexList from = persistentIndexList();
    std::vector<FoundWord> before;
    if (!from.isEmpty())
        before = rows_;
    sort(rows_);
    // Each row's word lives at its own address: that identifies where a row went.
    QModelIndexList to;
    for (const QModelIndex& index : from) {
        const char* word = before[static_cast<std::size_t>(index.row())].word.data();
        // Each kept word has its own address, so rows with the same letters still tell apart; each
        // persistent index costs a linear search.
        const auto moved = std::find_if(rows_.begin(), rows_.end(), [word](const FoundWord& r) { return r.word.data() == word; });
        to.append(this->index(static_cast<int>(moved - rows_.begin()), index.column()));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultListModel::setWordCaption(const QString& caption)
{
    if (caption == wordCaption_)
        return;
    wordCaption_ = caption;
    emit headerDataChanged(Qt::Horizontal, 1, 1);
}

QString ResultListModel::word(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const std::string_view w = rows_[static_cast<std::size_t>(row)].word;
    // The letters are stored one byte each, hence Latin-1.
    return QString::fromLatin1(w.data(), static_cast<qsizetype>(w.size()));
}

QString ResultListModel::shownWord(int row) const
{
    // The letters that jokers stand for show in lower case.
    QString shown = word(row);
    const std::uint16_t jokers = jokersOf(row);
    // The mask has 16 bits, so only the first 16 letters can be marked: mask 0b101 on MAISON gives
    // mAiSON.
    for (qsizetype i = 0; i < shown.size() && i < 16; ++i)
        if (jokers & (1u << i))
            shown[i] = shown[i].toLower();
    return shown;
}

std::uint16_t ResultListModel::jokersOf(int row) const
{
    // No joker source, or a row out of range, gives no marks.
    return !jokers_ || row < 0 || row >= rowCount() ? 0 : jokers_->of(rows_[static_cast<std::size_t>(row)].word);
}

int ResultListModel::score(int row) const
{
    return row < 0 || row >= rowCount() ? 0 : rows_[static_cast<std::size_t>(row)].score;
}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    // The hint goes only on the visible columns of rows that have jokers.
    if (role == Qt::ToolTipRole && index.column() > 0 && jokersOf(index.row()) != 0)
        return finderText::jokerHint(word(index.row()), jokersOf(index.row()), language_);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 1:
        return shownWord(index.row());
    case 2:
        return QString::number(score(index.row()));
    default:
        // Column 0 is hidden by the view and stays empty.
        return QString();
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 1:
        return wordCaption_;
    case 2:
        return finderText::scoreColumn();
    default:
        return QString();
    }
}

}  // namespace motrane
