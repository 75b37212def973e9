/*
 * Drives the two word-list menu items: importing a file chosen in a dialog, and going back to the
 * bundled list for the list in use. Both do their work inside window_.whileListsLocked and then
 * report in the interface language through MessageBoxes. On success, the word lists are reloaded
 * when the affected list is the one in use. refresh enables "use the bundled list" according to
 * places().hasImportedList, and problemText turns each failure into a message.
 */
#include "app/ListImportController.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include "app/ImportListDialog.h"
#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"
#include "lexicon/WordListImport.h"
#include "texts/ImportTexts.h"

namespace motrane {

namespace {

namespace texts = import_texts;

// The name a player knows a list by.
QString listName(const QString& dicoref) { return dicoref == QLatin1String("SOW") ? QStringLiteral("SOWPODS") : dicoref; }

// Turns a filesystem path into a native-separator string for the messages.
QString shown(const std::filesystem::path& path) { return QDir::toNativeSeparators(QFile::decodeName(path.c_str())); }

}  // namespace

ListImportController::ListImportController(TfMain& window, MessageBoxes& messages, QAction* importItem,
                                           QAction* bundledItem)
    : QObject(&window), window_(window), messages_(messages), importItem_(importItem), bundledItem_(bundledItem),
      dialog_(new ImportListDialog(messages, &window))
{
    connect(importItem_, &QAction::triggered, this, &ListImportController::Importerunelistedemots1Click);
    connect(bundledItem_, &QAction::triggered, this, &ListImportController::Revenirlalistefournie1Click);
    connect(dialog_, &QDialog::accepted, this, &ListImportController::importChosen);
    // The item stays disabled until refresh finds an imported list.
    bundledItem_->setEnabled(false);
}

void ListImportController::refresh()
{
    // The item is enabled only when an imported list exists for the current dicoref.
    bundledItem_->setEnabled(window_.places().hasImportedList(window_.dicoref.toStdString()));
}

void ListImportController::Importerunelistedemots1Click()
{
    // The dialog is filled in before open(); open() does not block, and the import runs from the
    // accepted signal.
    dialog_->prepare(window_.dicoref, window_.language());
    dialog_->open();
}

void ListImportController::importChosen()
{
    const Language language = window_.language();
    // The list and file are read from the dialog before the import starts.
    const QString list = dialog_->dicoref();
    const QString file = dialog_->file();
    ImportOutcome outcome;
    // The status text is set before the lock, and the yield callback repaints it during the import
    // so it stays visible.
    window_.StatusBar1->setText(inLanguage(texts::kImporting, language));
    window_.whileListsLocked([&] {
        ImportControl control;
        control.yield = [this] { window_.StatusBar1->repaint(); };
        outcome = importWordList(window_.places(), list.toStdString(), QFile::encodeName(file).toStdString(), control);
    });
    // On failure, the status bar is cleared and the message adds that the list is unchanged.
    if (!outcome.ok()) {
        window_.StatusBar1->clear();
        messages_.inform(&window_, inLanguage(texts::kImportFailedTitle, language),
                         problemText(outcome) + QStringLiteral("\n\n") + inLanguage(texts::kListUnchanged, language),
                         MessageBoxes::Look::Skinned);
        return;
    }
    // Only the list in use needs reloading; otherwise the status text is cleared here.
    const bool inUse = list == window_.dicoref;
    if (inUse)
        window_.reloadWordLists();
    else
        window_.StatusBar1->clear();
    // An import can create the first imported list for the list in use, so the bundled item is
    // re-evaluated.
    refresh();
    // The report gives the shown list name ("SOW" reads as "SOWPODS"), the path written, and the
    // kept, skipped and duplicate counts.
    messages_.inform(&window_, inLanguage(texts::kImportedTitle, language),
                     inLanguage(texts::kImportedCounts, language)
                             .arg(listName(list), shown(outcome.where), QString::number(outcome.counts.kept),
                                  QString::number(outcome.counts.skipped), QString::number(outcome.counts.duplicates)) +
                         QStringLiteral("\n\n") +
                         inLanguage(inUse ? texts::kImportedInUse : texts::kImportedForLater, language),
                     MessageBoxes::Look::Skinned);
}

void ListImportController::Revenirlalistefournie1Click()
{
    const Language language = window_.language();
    const QString list = window_.dicoref;
    // If the player declines, nothing changes.
    if (!messages_.ask(&window_, inLanguage(texts::kBundledTitle, language),
                       inLanguage(texts::kBundledQuestion, language).arg(listName(list))))
        return;
    ImportOutcome outcome;
    window_.whileListsLocked([&] { outcome = useBundledList(window_.places(), list.toStdString()); });
    if (!outcome.ok()) {
        messages_.inform(&window_, inLanguage(texts::kBundledTitle, language),
                         inLanguage(texts::kBundledFailed, language).arg(shown(outcome.where)),
                         MessageBoxes::Look::Skinned);
        // refresh also runs after a failure, so the item follows the lists' state after the
        // attempt.
        refresh();
        return;
    }
    window_.reloadWordLists();
    refresh();
    messages_.inform(&window_, inLanguage(texts::kBundledTitle, language),
                     inLanguage(texts::kBundledDone, language).arg(listName(list)), MessageBoxes::Look::Skinned);
}

QString ListImportController::problemText(const ImportOutcome& outcome) const
{
    const Language language = window_.language();
    const QString where = shown(outcome.where);
    switch (outcome.problem) {
    case ImportProblem::Missing:
        return inLanguage(texts::kMissing, language).arg(where);
    case ImportProblem::NotRegularFile:
        return inLanguage(texts::kNotRegularFile, language).arg(where);
    case ImportProblem::TooLarge:
        // The byte limit is given in whole mebibytes; integer division drops any fraction, so a
        // limit of 8.5 MiB would read as 8.
        return inLanguage(texts::kTooLarge, language).arg(where, QString::number(kImportFileByteLimit / (1024 * 1024)));
    case ImportProblem::Binary:
        return inLanguage(texts::kBinary, language).arg(where);
    case ImportProblem::Empty:
        return inLanguage(texts::kEmpty, language).arg(where);
    case ImportProblem::NoWord:
        return inLanguage(texts::kNoWord, language).arg(where, QString::number(outcome.counts.skipped));
    case ImportProblem::CannotWrite:
        return inLanguage(texts::kCannotWrite, language).arg(where);
    case ImportProblem::Unreadable:
    // These problems, and any value not listed, all get the unreadable-file text below.
    case ImportProblem::UnknownList:
    case ImportProblem::Stopped:
    case ImportProblem::NothingImported:
    case ImportProblem::None:
        break;
    }
    return inLanguage(texts::kUnreadable, language).arg(where);
}

}  // namespace motrane
