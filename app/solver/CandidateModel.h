#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "solver/Candidate.h"

namespace motrane {

// Whether `text` is a whole number, and which (the list's number columns hold points, lengths and
// column numbers).
std::optional<std::int64_t> valeur_numerique(const QString& text);

// How two rows of the candidate list compare on `column`: negative when `a` comes first. Text
// columns compare in the locale's order; number columns put the larger number first. `reversed`
// turns the order round.
int compare_resultats(const Candidate& a, const Candidate& b, int column, bool numeric, bool reversed);

// The candidate rows as a six-column table: word, row letter, column number, direction, length,
// points.
class CandidateModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;

    explicit CandidateModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

    void setRows(std::vector<Candidate> rows);
    void clear() { setRows({}); }
    const std::vector<Candidate>& rows() const { return rows_; }
    const Candidate& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

    // Puts the rows in `column`'s order, keeping the order of rows that compare equal; a selected
    // row stays selected.
    void sortRows(int column, bool numeric, bool reversed);

    static Qt::Alignment alignment(int column);

private:
    std::vector<Candidate> rows_;
    std::array<QString, kColumns> captions_;
};

}  // namespace motrane
