#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "lexicon/LetterValues.h"
#include "solver/DuplicateGame.h"

namespace motrane {

// The turns of a duplicate game as a table: turn, rack, the player's move and its points, the
// top and its points, the running totals (player's / tops') and the player's share of the tops
// so far. A refused move shows the reason as its tip.
class DuplicateRecordModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Turn, Rack, Answer, AnswerPoints, Top, TopPoints, Totals, Percent, kColumns };

    explicit DuplicateRecordModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shows the answered turns of `turns`.
    void setTurns(const std::vector<DuplicateTurn>& turns);
    void setLanguage(Language language);

    // What the move column shows for `turn`: the word laid and its square, "Passe", or the word
    // of a refused move.
    QString answerText(const DuplicateTurn& turn) const;
    // Where a move lies, as the candidate list writes it ("H4" across, "4H" down).
    static QString position(const Candidate& move);

private:
    std::vector<DuplicateTurn> turns_;
    Language language_ = Language::French;
};

}  // namespace motrane
