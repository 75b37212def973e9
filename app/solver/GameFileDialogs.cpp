/*
 * Runs the save and open dialogs for the three game file kinds, each kind taking its titles,
 * filters, proposed name and extension from one table. Saving loops: the extension is appended, an
 * existing file is replaced only after a Yes, and a No reopens the dialog on the name and folder
 * just tried. remember() sets the folder the next dialog opens in.
 */
#include "app/solver/GameFileDialogs.h"

#include <QFileInfo>

#include "texts/SolverMessages.h"

namespace motrane {

namespace {

struct KindTexts {
    SolverMessage saveTitle;
    SolverMessage openTitle;
    SolverMessage filter;
    SolverMessage openFilter;
    SolverMessage proposedName;
    const char* extension;
};

// Duplicate files open with the saved games' title and filter, while GCG uses one filter for
// saving and opening; Motrane is the fallback after the switch.
KindTexts textsOf(GameFileKind kind)
{
    switch (kind) {
    case GameFileKind::Gcg:
        return {SolverMessage::GcgSaveTitle, SolverMessage::GcgOpenTitle, SolverMessage::GcgFilter,
                SolverMessage::GcgFilter, SolverMessage::GcgProposedName, ".gcg"};
    case GameFileKind::Duplicate:
        return {SolverMessage::DuplicateSaveTitle, SolverMessage::OpenTitle, SolverMessage::DuplicateFilter,
                SolverMessage::OpenFilter, SolverMessage::DuplicateProposedName, ".mtd"};
    case GameFileKind::Motrane:
        break;
    }
    return {SolverMessage::SaveTitle, SolverMessage::OpenTitle, SolverMessage::FileFilter, SolverMessage::OpenFilter,
            SolverMessage::ProposedName, ".mtp"};
}

}  // namespace

// The check ignores case: "game.MTP" stays as it is, "game" becomes "game.mtp".
QString GameFileDialogs::withExtension(const QString& file, GameFileKind kind)
{
    const QString extension = QString::fromLatin1(textsOf(kind).extension);
    return file.endsWith(extension, Qt::CaseInsensitive) ? file : file + extension;
}

QString GameFileDialogs::chooseSaveFile(GameFileKind kind)
{
    const KindTexts texts = textsOf(kind);
    auto text = [this](SolverMessage id) { return QString::fromUtf8(solverMessage(id, language_)); };
    QString proposed = text(texts.proposedName);
    QString folder = folder_;
    for (;;) {
        const QString chosen = messages_->chooseSaveFile(parent_, text(texts.saveTitle), text(texts.filter), proposed,
                                                         folder);
        if (chosen.isEmpty())
            return {};
        const QString target = withExtension(chosen, kind);
        // A folder of that name is no file to replace: the save will say it cannot write there.
        const QFileInfo existing(target);
        // Nothing there, not even a dangling symbolic link, or a folder: the name is returned
        // without asking.
        if ((!existing.exists() && !existing.isSymLink()) || existing.isDir())
            return target;
        if (messages_->ask(parent_, text(SolverMessage::ReplaceTitle),
                           text(SolverMessage::ReplaceQuestion).arg(existing.fileName())))
            return target;
        // Back to the dialog, where the player left it.
        proposed = QFileInfo(chosen).fileName();
        folder = existing.absolutePath();
    }
}

QString GameFileDialogs::chooseOpenFile(GameFileKind kind)
{
    const KindTexts texts = textsOf(kind);
    return messages_->chooseOpenFile(parent_, QString::fromUtf8(solverMessage(texts.openTitle, language_)),
                                     QString::fromUtf8(solverMessage(texts.openFilter, language_)), folder_);
}

// Anything not ending in the duplicate extension, GCG files included, counts as a saved game.
GameFileKind GameFileDialogs::kindOf(const QString& file)
{
    return file.endsWith(QLatin1String(textsOf(GameFileKind::Duplicate).extension), Qt::CaseInsensitive)
               ? GameFileKind::Duplicate
               : GameFileKind::Motrane;
}

// Only the folder is kept; the next save dialog still proposes the kind's own name.
void GameFileDialogs::remember(const QString& file) { folder_ = QFileInfo(file).absolutePath(); }

}  // namespace motrane
