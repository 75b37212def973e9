/*
 * Presents the answered turns of a duplicate game as an eight-column table. setTurns copies the
 * turns in, and data turns each one into display text, alignment and tips. setLanguage announces
 * headers and cells afresh, since both depend on the language the model keeps. The static position
 * and the public answerText are also used by the controller to write a move's square and the
 * player's answer for the panel and the game record.
 */
#include "app/solver/DuplicateRecordModel.h"

#include "solver/GameRecord.h"
#include "texts/DuplicateTexts.h"

namespace motrane {

namespace {

// Takes one byte as one character, so the letters of racks and words pass through unchanged.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Number columns are right-aligned so their digits line up; rack and words stay left.
Qt::Alignment alignment(int column)
{
    switch (column) {
    case DuplicateRecordModel::Turn:
    case DuplicateRecordModel::AnswerPoints:
    case DuplicateRecordModel::TopPoints:
    case DuplicateRecordModel::Totals:
    case DuplicateRecordModel::Percent:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A space in the rack shows as '?'.
std::string shownRack(const std::string& rack)
{
    std::string shown = rack;
    for (char& c : shown) {
        if (c == ' ')
            c = '?';
    }
    return shown;
}

}  // namespace

DuplicateRecordModel::DuplicateRecordModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Goes through RecordEntry so that a square is written the same way here as in game records.
QString DuplicateRecordModel::position(const Candidate& move)
{
    RecordEntry entry;
    entry.x = move.x;
    entry.y = move.y;
    entry.direction = move.direction;
    return latin1(entry.position());
}

int DuplicateRecordModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(turns_.size());
}

int DuplicateRecordModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

void DuplicateRecordModel::setTurns(const std::vector<DuplicateTurn>& turns)
{
    // A full reset, since the whole list is replaced. Unanswered turns are dropped, so a row's
    // place need not match its turn number.
    beginResetModel();
    turns_.clear();
    for (const DuplicateTurn& turn : turns) {
        if (turn.answered)
            turns_.push_back(turn);
    }
    endResetModel();
}

void DuplicateRecordModel::setLanguage(Language language)
{
    // Nothing is announced when the language is missing or unchanged.
    if (language == Language::None || language == language_)
        return;
    language_ = language;
    // The headers and every cell's text depend on language_, so views are told to fetch them
    // again.
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    if (!turns_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

QString DuplicateRecordModel::answerText(const DuplicateTurn& turn) const
{
    const ProposalVerdict& verdict = turn.verdict;
    // A pass is tested first and shows only the pass word.
    if (verdict.fault == ProposalFault::Pass)
        return duplicateText::passWord(language_);
    // An accepted move shows the letters laid and its square.
    if (!verdict.laid.empty())
        return latin1(verdict.laid) + QLatin1Char(' ') + position(verdict.move);
    // Tiles that make no move: their letters, from the first one's square.
    if (turn.proposed.kind == DuplicateProposal::Kind::Tiles && !turn.proposed.tiles.empty()) {
        QString letters;
        for (const ProposedTile& tile : turn.proposed.tiles) {
            // Any letter outside A–Z shows as '?'; a blank shows in lower case.
            const QChar letter = QChar::fromLatin1(tile.letter >= 'A' && tile.letter <= 'Z' ? tile.letter : '?');
            letters += tile.blank ? letter.toLower() : letter;
        }
        const ProposedTile& first = turn.proposed.tiles.front();
        // The row letter counts from 'A' and the column number follows: y 8, x 4 gives "H4".
        return letters + QLatin1Char(' ') + QChar(static_cast<char16_t>(u'A' + first.y - 1)) + QString::number(first.x);
    }
    if (turn.proposed.kind == DuplicateProposal::Kind::Written)
        return latin1(turn.proposed.word);
    // Nothing else to show for the turn: a dash.
    return QStringLiteral("-");
}

QVariant DuplicateRecordModel::data(const QModelIndex& index, int role) const
{
    // Invalid or out-of-range rows return an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DuplicateTurn& turn = turns_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Turn:
            return turn.number;
        case Rack:
            return latin1(shownRack(turn.rack));
        case Answer:
            return answerText(turn);
        case AnswerPoints:
            return turn.verdict.points;
        case Top:
            return turn.top ? latin1(turn.topLaid) + QLatin1Char(' ') + position(*turn.top) : QString();
        case TopPoints:
            return turn.top ? turn.top->points : 0;
        case Totals:
            return QStringLiteral("%1/%2").arg(turn.playerTotal).arg(turn.topTotal);
        case Percent: {
            // Built from this turn's running totals, so the column shows the player's share up to
            // that turn, not for the whole game.
            const DuplicateSummary share{turn.number, turn.playerTotal, turn.topTotal, 0};
            return duplicateText::percent(share.permille(), language_);
        }
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(index.column()));
    case Qt::ToolTipRole:
        // Only the answer and its points carry a tip: the top-found text or the verdict's reason.
        if (index.column() == Answer || index.column() == AnswerPoints)
            return turn.topFound() ? duplicateText::topFound(language_) : duplicateText::verdict(turn.verdict, language_);
        return {};
    default:
        return {};
    }
}

QVariant DuplicateRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return duplicateText::recordHeader(section, language_);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(section));
    return {};
}

}  // namespace motrane
