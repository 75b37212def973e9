#pragma once

#include <cstddef>

#include <QAbstractTableModel>

#include "lexicon/LetterValues.h"
#include "solver/GameRecord.h"

namespace motrane {

// The game record as a table: turn, player, rack, word, position, points, running total. The
// entries that redo would bring back are shown too, greyed.
class GameRecordModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Turn, PlayerName, Rack, Word, Position, Points, Total, kColumns };

    explicit GameRecordModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shows `record`, of which the first `played` entries make the game on the board.
    void setRecord(const GameRecord& record, std::size_t played);
    void setLanguage(Language language);

    const GameRecord& record() const { return record_; }
    std::size_t played() const { return played_; }
    // What the word column shows for `entry`: the word of a play, or what else the line stands for.
    QString wordText(const RecordEntry& entry) const;

private:
    GameRecord record_;
    std::size_t played_ = 0;
    Language language_ = Language::French;
};

}  // namespace motrane
