/*
 * Shows the program's message boxes and file dialogs as modal Qt widgets; each is run with exec
 * and destroyed when its call returns. The question boxes default to Yes. Both file choosers share
 * one helper that switches to the detailed list view and turns a cancelled or empty choice into an
 * empty string.
 */
#include "app/MessageBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace motrane {

void DialogMessageBoxes::inform(QWidget* parent, const QString& title, const QString& text, Look look)
{
    QMessageBox box(look == Look::Plain ? QMessageBox::NoIcon : QMessageBox::Warning,
                    title.isEmpty() ? QApplication::applicationName() : title, text, QMessageBox::Ok, parent);
    if (look == Look::Plain)
        box.setStyleSheet(QStringLiteral("QMessageBox { }"));  // keeps the system look under a skin
    box.exec();
}

bool DialogMessageBoxes::ask(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

MessageBoxes::Answer DialogMessageBoxes::askOrCancel(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close button then give Cancel, and any result other than Yes or No also ends
    // in the default branch.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

namespace {

// The chosen file of a file dialog shown as a detailed list, or empty when it is cancelled.
QString runFileDialog(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setMinimumSize(550, 350);
    // An accepted dialog with no selected file is treated like a cancel, so front() is only
    // reached on a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

}  // namespace

QString DialogMessageBoxes::chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                           const QString& proposedName, const QString& folder)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller asks once it knows the file's full name, its extension added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.selectFile(proposedName);
    return runFileDialog(dialog);
}

QString DialogMessageBoxes::chooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                                           const QString& folder)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

}  // namespace motrane
