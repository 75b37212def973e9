/*
 * Holds the candidate rows as a flat six-column table and sorts them in place. cellText builds a
 * cell's text from a Candidate on demand, both for display and for compare_resultats.
 * compare_resultats orders text by the locale and numbers with the larger first. sortRows computes
 * a stable permutation of row indexes and moves the rows into that order. It also remaps the
 * views' persistent indexes, between the two layout-change signals.
 */
#include "app/solver/CandidateModel.h"

#include <algorithm>
#include <numeric>

namespace motrane {

namespace {

// One cell of a row, the same text as Candidate::texts() gives, made alone: sorting asks for
// cells many times.
QString cellText(const Candidate& row, int column)
{
    // Column 1 turns the row number into a letter: y = 1 gives A and y = 3 gives C. Any column
    // above 4 yields the points.
    switch (column) {
    case 0:
        return QString::fromLatin1(row.word.data(), static_cast<qsizetype>(row.word.size()));
    case 1:
        return QString(QChar('A' + row.y - 1));
    case 2:
        return QString::number(row.x);
    case 3:
        return QString(QChar(row.direction));
    case 4:
        return QString::number(row.length);
    default:
        return QString::number(row.points);
    }
}

}  // namespace

std::optional<std::int64_t> valeur_numerique(const QString& text)
{
    bool number = false;
    // Surrounding spaces are ignored, and empty or non-numeric text gives no value: " 12 " gives
    // 12, "H" gives nothing.
    const qlonglong value = text.trimmed().toLongLong(&number);
    if (!number)
        return std::nullopt;
    return value;
}

int compare_resultats(const Candidate& a, const Candidate& b, int column, bool numeric, bool reversed)
{
    const QString first = cellText(a, column);
    const QString second = cellText(b, column);
    int order = 0;
    if (!numeric) {
        order = QString::localeAwareCompare(first, second);
    } else {
        const auto x = valeur_numerique(first);
        const auto y = valeur_numerique(second);
        // When neither text is a number the rows compare equal; when only one is, the other counts
        // as 0.
        if (x || y) {
            const std::int64_t u = x.value_or(0);
            const std::int64_t v = y.value_or(0);
            // The larger number comes first: a with 30 points and b with 12 give u = 30 and v =
            // 12, so order is -1 and a comes first.
            order = v > u ? 1 : v == u ? 0 : -1;
        }
    }
    return reversed ? -order : order;
}

CandidateModel::CandidateModel(QObject* parent)
    : QAbstractTableModel(parent)
    , captions_{QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Dir."),
                QStringLiteral("L"), QStringLiteral("Pts")}
{
}

int CandidateModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no rows, because the table has no child items.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CandidateModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

Qt::Alignment CandidateModel::alignment(int column)
{
    static constexpr Qt::Alignment kAlignments[kColumns] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
                                                            Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
    // column is not checked here; data and headerData check it before calling.
    return kAlignments[column] | Qt::AlignVCenter;
}

QVariant CandidateModel::data(const QModelIndex& index, int role) const
{
    // Out-of-range rows or columns give an empty value instead of reading past rows_.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return cellText(row(index.row()), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(index.column()));
    return {};
}

QVariant CandidateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return captions_[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(section));
    return {};
}

bool CandidateModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // Only horizontal captions in 0..5 can be set, and only for the edit or display role.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    captions_[static_cast<std::size_t>(section)] = value.toString();
    // The signal makes the header repaint with the new caption.
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CandidateModel::setRows(std::vector<Candidate> rows)
{
    // A reset makes views drop their selection and current row.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void CandidateModel::sortRows(int column, bool numeric, bool reversed)
{
    // Views must hear of the change before rows_ moves, while their persistent indexes still refer
    // to the old order.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps the previous order among equal rows, so a sort on points keeps an earlier
    // word order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare_resultats(rows_[a], rows_[b], column, numeric, reversed) < 0;
    });
    std::vector<Candidate> sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newPlace(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows_[order[i]]));
        // newPlace maps each old row to its new one. Points 10, 30, 20 sorted largest first give
        // order 1, 2, 0, so newPlace is 2, 0, 1.
        newPlace[order[i]] = static_cast<int>(i);
    }
    rows_ = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.push_back(this->index(newPlace[index.row()], index.column()));
    // Moving every persistent index, the selection's included, to its row's new place keeps the
    // same candidate selected.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace motrane
