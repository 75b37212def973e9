/*
 * Asks where to save a page, proposing the word plus ".html", and confirms before replacing an
 * existing file; the dialog reopens after each refusal.
 */
#include "app/PageFileDialog.h"

#include <QFileInfo>

#include "app/MessageBoxes.h"
#include "texts/OnlineTexts.h"
#include "texts/SolverMessages.h"

namespace motrane {

QString choosePageFile(MessageBoxes& messages, QWidget* parent, const QString& word, Language language)
{
    namespace texts = online_texts;
    QString proposed = word + QStringLiteral(".html");
    QString folder;
    // Ends only when the user cancels, which returns an empty string, or accepts a name.
    for (;;) {
        const QString chosen = messages.chooseSaveFile(parent, inLanguage(texts::kSavePageTitle, language),
                                                       inLanguage(texts::kSavePageFilter, language), proposed, folder);
        if (chosen.isEmpty())
            return {};
        // A folder of that name is no file to replace: the save will say it cannot be made.
        const QFileInfo existing(chosen);
        // A symlink that points nowhere still counts as existing, so replacing it is asked about
        // too.
        if ((!existing.exists() && !existing.isSymLink()) || existing.isDir())
            return chosen;
        if (messages.ask(parent, QString::fromUtf8(solverMessage(SolverMessage::ReplaceTitle, language)),
                         QString::fromUtf8(solverMessage(SolverMessage::ReplaceQuestion, language)).arg(existing.fileName())))
            return chosen;
        // The refused name and its folder become the next dialog's starting point.
        proposed = existing.fileName();
        folder = existing.absolutePath();
    }
}

}  // namespace motrane
