/*
 * Shows a game record as a flat Qt table, one row per entry and one column per caption, with
 * headers and move texts in the interface language. setRecord swaps the whole record in one reset,
 * and played_ counts the rows the board holds; rows from there on are greyed as moves redo would
 * bring back. A language change refreshes headers and cells without a reset.
 */
#include "app/solver/GameRecordModel.h"

#include <QBrush>
#include <QPalette>

#include "texts/SolverMessages.h"

namespace motrane {

namespace {

// Indexed by column number, so its order must match the columns data() switches on.
constexpr SolverMessage kCaptions[GameRecordModel::kColumns] = {
    SolverMessage::RecordTurn,     SolverMessage::RecordPlayer, SolverMessage::RecordRack, SolverMessage::RecordWord,
    SolverMessage::RecordPosition, SolverMessage::RecordPoints, SolverMessage::RecordTotal};

// Record strings are read as Latin-1, with their exact length.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Numbers align right, the position is centered, the rest align left; headers use the same, so
// each caption sits over its column.
Qt::Alignment alignment(int column)
{
    switch (column) {
    case GameRecordModel::Turn:
    case GameRecordModel::Points:
    case GameRecordModel::Total:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GameRecordModel::Position:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

GameRecordModel::GameRecordModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Only the invisible root has rows, so any valid parent has none.
int GameRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(record_.size());
}

int GameRecordModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

// Every call is one full reset, whatever changed.
void GameRecordModel::setRecord(const GameRecord& record, std::size_t played)
{
    beginResetModel();
    record_ = record;
    played_ = played;
    endResetModel();
}

// None keeps the current language, and an unchanged one sends no signal; an empty record has no
// cell to refresh, since rowCount() - 1 would be -1.
void GameRecordModel::setLanguage(Language language)
{
    if (language == Language::None || language == language_)
        return;
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    if (!record_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

// Only plays show the word as it stands; other kinds fill a localized pattern, and an exchange
// with no letters recorded shows the count, such as 3 for three tiles swapped.
QString GameRecordModel::wordText(const RecordEntry& entry) const
{
    auto text = [this](SolverMessage id) { return QString::fromUtf8(solverMessage(id, language_)); };
    switch (entry.kind) {
    case MoveKind::Play:
        return latin1(entry.word);
    case MoveKind::Pass:
        return text(SolverMessage::RecordPass);
    case MoveKind::Exchange:
        return text(SolverMessage::RecordExchange)
            .arg(entry.word.empty() ? QString::number(entry.exchanged) : latin1(entry.word));
    case MoveKind::WithdrawnPhony:
        return text(SolverMessage::RecordWithdrawn).arg(latin1(entry.word));
    case MoveKind::ChallengeBonus:
        return text(SolverMessage::RecordChallengeBonus);
    case MoveKind::EndRackPoints:
        return text(SolverMessage::RecordEndRack).arg(latin1(entry.word));
    case MoveKind::TimePenalty:
        return text(SolverMessage::RecordTimePenalty);
    }
    return {};
}

QVariant GameRecordModel::data(const QModelIndex& index, int role) const
{
    // Rows past the record give an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecordEntry& entry = record_.entries()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Turn:
            return entry.turn;
        case PlayerName:
            // A player number outside the players list shows an empty name instead of reading past
            // the list.
            return entry.player >= 0 && static_cast<std::size_t>(entry.player) < record_.players.size()
                       ? latin1(record_.players[static_cast<std::size_t>(entry.player)].nick)
                       : QString();
        case Rack:
            return latin1(entry.rack);
        case Word:
            return wordText(entry);
        case Position:
            return latin1(entry.position());
        case Points:
            return entry.points;
        case Total:
            return entry.total;
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(index.column()));
    case Qt::ForegroundRole:
        // Moves that redo would bring back.
        if (static_cast<std::size_t>(index.row()) >= played_)
            return QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
        return {};
    case Qt::ToolTipRole:
        // Notes are read as UTF-8, unlike the other record strings; an empty note gives no
        // tooltip.
        return entry.note.empty() ? QVariant() : QVariant(QString::fromStdString(entry.note));
    default:
        return {};
    }
}

QVariant GameRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal sections within the columns have a caption; rows carry no header text.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(solverMessage(kCaptions[section], language_));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(section));
    return {};
}

}  // namespace motrane
