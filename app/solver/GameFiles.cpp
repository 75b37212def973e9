/*
 * Carries out each game file action of the solver window: choosing the file through
 * GameFileDialogs, reading or writing it, and turning each failure into an error box in the
 * interface language. Each success hands the file to the dialogs, so the next dialog opens in its
 * folder; failures leave that folder alone. Boards use atomic writing and size-limited careful
 * reading, duplicate games are loaded and then replayed against the given search and lists, and
 * GCG files are read, at times twice, with their scoring checks reported.
 */
#include "app/solver/GameFiles.h"

#include <QStringList>

#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"
#include "solver/DuplicateFile.h"
#include "solver/GcgWriter.h"
#include "solver/SavedGame.h"
#include "texts/DuplicateTexts.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

// None and Unreadable share the generic unreadable text; readBoard only asks once the contents are
// not ok.
SolverMessage readFailureMessage(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::Missing:
        return SolverMessage::FileMissing;
    case ReadFailure::NotRegularFile:
        return SolverMessage::FileNotRegular;
    case ReadFailure::TooLarge:
        return SolverMessage::FileTooLarge;
    case ReadFailure::None:
    case ReadFailure::Unreadable:
        break;
    }
    return SolverMessage::FileUnreadable;
}

// None shares NoGame's text, as does any value past the switch.
SolverMessage gcgProblemMessage(GcgProblem problem)
{
    switch (problem) {
    case GcgProblem::FileMissing:
        return SolverMessage::GcgFileMissing;
    case GcgProblem::FileNotRegular:
        return SolverMessage::GcgFileNotRegular;
    case GcgProblem::FileTooLarge:
        return SolverMessage::GcgFileTooLarge;
    case GcgProblem::FileUnreadable:
        return SolverMessage::GcgFileUnreadable;
    case GcgProblem::BinaryData:
        return SolverMessage::GcgBinaryData;
    case GcgProblem::LineTooLong:
        return SolverMessage::GcgLineTooLong;
    case GcgProblem::NoGame:
    case GcgProblem::None:
        return SolverMessage::GcgNoGame;
    case GcgProblem::NoPlayer:
        return SolverMessage::GcgNoPlayer;
    case GcgProblem::Truncated:
        return SolverMessage::GcgTruncated;
    case GcgProblem::BadMove:
        return SolverMessage::GcgBadMove;
    case GcgProblem::BadRack:
        return SolverMessage::GcgBadRack;
    case GcgProblem::RackTooLong:
        return SolverMessage::GcgRackTooLong;
    case GcgProblem::BadPosition:
        return SolverMessage::GcgBadPosition;
    case GcgProblem::PositionOffBoard:
        return SolverMessage::GcgPositionOffBoard;
    case GcgProblem::BadWord:
        return SolverMessage::GcgBadWord;
    case GcgProblem::WordOffBoard:
        return SolverMessage::GcgWordOffBoard;
    case GcgProblem::NothingThere:
        return SolverMessage::GcgNothingThere;
    case GcgProblem::Overlap:
        return SolverMessage::GcgOverlap;
    case GcgProblem::NoTileLaid:
        return SolverMessage::GcgNoTileLaid;
    case GcgProblem::TooManyTiles:
        return SolverMessage::GcgTooManyTiles;
    case GcgProblem::BadPoints:
        return SolverMessage::GcgBadPoints;
    case GcgProblem::NothingToWithdraw:
        return SolverMessage::GcgNothingToWithdraw;
    case GcgProblem::TooManyMoves:
        return SolverMessage::GcgTooManyMoves;
    }
    return SolverMessage::GcgNoGame;
}

}  // namespace

GameFiles::GameFiles(QWidget* window)
    : window_(window)
    , dialogs_(window)
{
}

// The dialogs keep their own pointer, so both are set together; messages_ must be set before any
// call that shows a message or a dialog.
void GameFiles::setMessageBoxes(MessageBoxes* messages)
{
    messages_ = messages;
    dialogs_.setMessageBoxes(messages);
}

void GameFiles::setLanguage(Language language)
{
    language_ = language;
    dialogs_.setLanguage(language);
}

QString GameFiles::text(SolverMessage message) const
{
    return QString::fromUtf8(solverMessage(message, language_));
}

// Every error box has the localized error title and the skinned look.
void GameFiles::tell(const QString& message)
{
    messages_->inform(window_, text(SolverMessage::ErrorTitle), message, MessageBoxes::Look::Skinned);
}

bool GameFiles::saveBoard(const Board& board)
{
    const QString chosen = dialogs_.chooseSaveFile(GameFileKind::Motrane);
    // A cancelled dialog gives false with no message.
    return !chosen.isEmpty() && writeBoard(board, chosen);
}

bool GameFiles::writeBoard(const Board& board, const QString& file)
{
    const std::filesystem::path target = SavedGame::withExtension(file.toStdString());
    std::string error;
    // The writer's error text is not shown; the message names the target path, extension included.
    if (!writeFileAtomically(target, SavedGame::affiche_memo(board), error)) {
        tell(text(SolverMessage::SaveFailed).arg(QString::fromStdString(target.string())));
        return false;
    }
    // The path remembered is the one written, with its extension.
    dialogs_.remember(QString::fromStdString(target.string()));
    return true;
}

std::optional<Board> GameFiles::readBoard(const QString& file)
{
    // A file missing, not regular, unreadable or over kSavedGameByteLimit is refused before any
    // parsing.
    const FileContents contents = readFileCarefully(file.toStdString(), kSavedGameByteLimit);
    if (!contents.ok()) {
        tell(text(readFailureMessage(contents.failure)).arg(file));
        return std::nullopt;
    }
    SavedGameError fault;
    auto loaded = SavedGame::read(contents.bytes, fault);
    if (!loaded) {
        // The parser's line and column of the fault fill %2 and %3.
        tell(text(SolverMessage::FileNotAGame).arg(file).arg(fault.line).arg(fault.column));
        return std::nullopt;
    }
    dialogs_.remember(file);
    return loaded;
}

bool GameFiles::saveDuplicate(const DuplicateGame& game, const std::string& list)
{
    const QString chosen = dialogs_.chooseSaveFile(GameFileKind::Duplicate);
    if (chosen.isEmpty())
        return false;
    std::string error;
    // The name goes to DuplicateFile::save as chosen, already ending in ".mtd" from the dialog.
    if (!DuplicateFile::save(chosen.toStdString(), game, list, error)) {
        tell(text(SolverMessage::SaveFailed).arg(chosen));
        return false;
    }
    dialogs_.remember(chosen);
    return true;
}

std::unique_ptr<DuplicateGame> GameFiles::readDuplicate(const QString& file, const std::string& list,
                                                        MoveSearch& search, const WordLists& lists)
{
    DuplicateFileProblem problem;
    const auto saved = DuplicateFile::load(file.toStdString(), problem);
    if (!saved) {
        // arg() with two strings fills %1 with the file and %2 with the problem text.
        tell(text(SolverMessage::DuplicateRefused).arg(file, duplicateText::fileProblem(problem, language_)));
        return nullptr;
    }
    // A game saved under another word list is refused before any replay.
    if (saved->list != list) {
        tell(text(SolverMessage::DuplicateOtherList)
                 .arg(file, QString::fromStdString(saved->list), QString::fromStdString(list)));
        return nullptr;
    }
    // Loading only parses the file; replay plays the answers again and can still fail, reusing
    // `problem` for its reason.
    auto game = DuplicateFile::replay(*saved, search, lists, problem);
    if (!game) {
        tell(text(SolverMessage::DuplicateNoReplay).arg(file, duplicateText::fileProblem(problem, language_)));
        return nullptr;
    }
    dialogs_.remember(file);
    return game;
}

bool GameFiles::exportGcg(const GameRecord& record)
{
    // An empty record is refused before any dialog opens.
    if (record.empty()) {
        tell(text(SolverMessage::GcgNothingToExport));
        return false;
    }
    const QString chosen = dialogs_.chooseSaveFile(GameFileKind::Gcg);
    if (chosen.isEmpty())
        return false;
    std::string error;
    if (!saveGcg(chosen.toStdString(), record, error)) {
        tell(text(SolverMessage::SaveFailed).arg(chosen));
        return false;
    }
    dialogs_.remember(chosen);
    return true;
}

std::optional<GcgGame> GameFiles::chooseGcg(const std::string& dicoref)
{
    const QString file = dialogs_.chooseOpenFile(GameFileKind::Gcg);
    if (file.isEmpty())
        return std::nullopt;
    return readGcg(file, dicoref);
}

std::optional<GcgGame> GameFiles::readGcg(const QString& file, const std::string& dicoref)
{
    GcgReadResult read = loadGcg(file.toStdString());
    // A read whose record names no lexicon is read again with `dicoref` when that is given and
    // differs from the dicoref first found; the second result replaces the first, failure
    // included.
    if (read.game && read.game->record.lexicon.empty() && !dicoref.empty() && read.game->dicoref != dicoref)
        read = loadGcg(file.toStdString(), dicoref);
    if (!read.game) {
        QString why = text(gcgProblemMessage(read.error.problem));
        if (!read.error.detail.empty() && read.error.line > 0)
            why += QStringLiteral(" ('%1')").arg(QString::fromStdString(read.error.detail));
        if (read.error.line > 0)
            why = text(SolverMessage::GcgLine).arg(read.error.line).arg(why);
        tell(text(SolverMessage::GcgRefused).arg(file, why));
        return std::nullopt;
    }
    dialogs_.remember(file);
    return std::move(read.game);
}

void GameFiles::tellGcgDifferences(const GcgGame& game)
{
    QStringList lines;
    // Each move check adds up to two lines, one for its points and one for its running total.
    for (const GcgMoveCheck& check : game.checks) {
        if (!check.pointsAgree())
            lines << text(SolverMessage::GcgPointsLine).arg(check.line).arg(check.filePoints).arg(check.ourPoints);
        if (!check.totalAgrees())
            lines << text(SolverMessage::GcgTotalLine).arg(check.line).arg(*check.fileTotal).arg(check.total);
    }
    if (lines.isEmpty())
        return;
    // A whole game scored another way would fill the screen: the first lines say enough.
    constexpr int kShown = 15;
    // With more than 15 lines the first 15 are kept and an ellipsis line added, 16 in all.
    if (lines.size() > kShown) {
        lines = lines.mid(0, kShown);
        lines << QStringLiteral("…");
    }
    messages_->inform(window_, text(SolverMessage::GcgPointsTitle),
                      text(SolverMessage::GcgPointsDiffer) + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                      MessageBoxes::Look::Skinned);
}

// The answer comes back as given; the caller decides what Yes, No and Cancel do.
MessageBoxes::Answer GameFiles::askToSave()
{
    return messages_->askOrCancel(window_, text(SolverMessage::UnsavedTitle),
                                  text(SolverMessage::UnsavedQuestion));
}

}  // namespace motrane
