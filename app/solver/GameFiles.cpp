#include "app/solver/GameFiles.h"

#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"
#include "solver/SavedGame.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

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

}  // namespace

GameFiles::GameFiles(QWidget* window)
    : window_(window)
    , dialogs_(window)
{
}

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

void GameFiles::tell(const QString& message)
{
    messages_->inform(window_, text(SolverMessage::ErrorTitle), message, MessageBoxes::Look::Skinned);
}

bool GameFiles::saveBoard(const Board& board)
{
    const QString chosen = dialogs_.chooseSaveFile(GameFileKind::Motrane);
    return !chosen.isEmpty() && writeBoard(board, chosen);
}

bool GameFiles::writeBoard(const Board& board, const QString& file)
{
    const std::filesystem::path target = SavedGame::withExtension(file.toStdString());
    std::string error;
    if (!writeFileAtomically(target, SavedGame::affiche_memo(board), error)) {
        tell(text(SolverMessage::SaveFailed).arg(QString::fromStdString(target.string())));
        return false;
    }
    dialogs_.remember(QString::fromStdString(target.string()));
    return true;
}

std::optional<Board> GameFiles::chooseBoard(QString& file)
{
    file = dialogs_.chooseOpenFile(GameFileKind::Motrane);
    if (file.isEmpty())
        return std::nullopt;
    return readBoard(file);
}

std::optional<Board> GameFiles::readBoard(const QString& file)
{
    const FileContents contents = readFileCarefully(file.toStdString(), kSavedGameByteLimit);
    if (!contents.ok()) {
        tell(text(readFailureMessage(contents.failure)).arg(file));
        return std::nullopt;
    }
    SavedGameError fault;
    auto loaded = SavedGame::read(contents.bytes, fault);
    if (!loaded) {
        tell(text(SolverMessage::FileNotAGame).arg(file).arg(fault.line).arg(fault.column));
        return std::nullopt;
    }
    dialogs_.remember(file);
    return loaded;
}

MessageBoxes::Answer GameFiles::askToSave()
{
    return messages_->askOrCancel(window_, text(SolverMessage::UnsavedTitle),
                                  text(SolverMessage::UnsavedQuestion));
}

}  // namespace motrane
