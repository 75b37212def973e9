/*
 * Builds a window-modal dialog in which a user names a word-list file and ticks the list it stands
 * for, then reads that choice back. The constructor makes each control under a fixed object name,
 * lays the controls out once and wires the buttons. prepare() is called before each showing: it
 * applies texts in a language, empties the file name and ticks a list. After accept, file() and
 * dicoref() give the result. Browse asks the shared message boxes for a file, with the title and
 * filter in the language stored by prepare().
 */
#include "app/ImportListDialog.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MessageBoxes.h"
#include "texts/ImportTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"

namespace motrane {

ImportListDialog::ImportListDialog(MessageBoxes& messages, QWidget* parent) : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("ImportListDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Window-modal: only the parent window is blocked while the dialog is open, not the whole
    // application.
    setWindowModality(Qt::WindowModal);

    Lbl_fichier = makeControl<QLabel>(this, "Lbl_fichier");
    Edit_fichier = makeControl<QLineEdit>(this, "Edit_fichier");
    Edit_fichier->setMinimumWidth(320);
    Btn_parcourir = makeControl<QPushButton>(this, "Btn_parcourir");
    Lbl_fichier->setBuddy(Edit_fichier);

    GroupBox_liste = makeControl<QGroupBox>(this, "GroupBox_liste");
    Radio_ODS = makeControl<QRadioButton>(GroupBox_liste, "Radio_ODS");
    Radio_SOW = makeControl<QRadioButton>(GroupBox_liste, "Radio_SOW");
    Radio_TWL = makeControl<QRadioButton>(GroupBox_liste, "Radio_TWL");
    auto* lists = new QVBoxLayout(GroupBox_liste);
    // All three radio buttons have the group box as parent, so Qt's auto-exclusivity lets only one
    // of them stay ticked.
    for (QRadioButton* choice : {Radio_ODS, Radio_SOW, Radio_TWL})
        lists->addWidget(choice);

    Lbl_regles = makeControl<QLabel>(this, "Lbl_regles");
    Lbl_regles->setWordWrap(true);
    Btn_importer = makeControl<QPushButton>(this, "Btn_importer");
    Btn_importer->setDefault(true);
    Btn_annuler = makeControl<QPushButton>(this, "Btn_annuler");

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Edit_fichier, 1);
    fileRow->addWidget(Btn_parcourir);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_importer);
    buttons->addWidget(Btn_annuler);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Lbl_fichier);
    column->addLayout(fileRow);
    column->addWidget(GroupBox_liste);
    column->addWidget(Lbl_regles);
    column->addLayout(buttons);
    // With a fixed size constraint the dialog always takes its layout's size hint and cannot be
    // resized, so it grows or shrinks again after prepare() changes texts or the rules' width.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(Btn_parcourir, &QPushButton::clicked, this, &ImportListDialog::Btn_parcourirClick);
    connect(Btn_importer, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Import is enabled only while the edit holds something other than spaces; this follows every
    // change, including the clear() in prepare().
    connect(Edit_fichier, &QLineEdit::textChanged, this,
            [this](const QString& text) { Btn_importer->setEnabled(!text.trimmed().isEmpty()); });
    // Needed because the edit starts empty and no textChanged is emitted for that empty start.
    Btn_importer->setEnabled(false);
}

void ImportListDialog::prepare(const QString& dicoref, Language language)
{
    language_ = language;
    applyTexts(this, importDialogTexts(), language);
    // The rules' width follows the widest control, so that they wrap to the dialog.
    Lbl_regles->setFixedWidth(qMax(GroupBox_liste->sizeHint().width(),
                                   Edit_fichier->minimumWidth() + Btn_parcourir->sizeHint().width() + 6));
    // When a file was named before, clearing it emits textChanged and disables Import again.
    Edit_fichier->clear();
    // Exactly one button ends up ticked, because any other value, including an empty one or "sow"
    // in lower case, ticks TWL.
    Radio_ODS->setChecked(dicoref == QLatin1String("ODS"));
    Radio_SOW->setChecked(dicoref == QLatin1String("SOW"));
    Radio_TWL->setChecked(dicoref != QLatin1String("ODS") && dicoref != QLatin1String("SOW"));
    Edit_fichier->setFocus();
}

// Spaces around the name are dropped, which matches the test that enables Import.
QString ImportListDialog::file() const { return Edit_fichier->text().trimmed(); }

QString ImportListDialog::dicoref() const
{
    if (Radio_ODS->isChecked())
        return QStringLiteral("ODS");
    if (Radio_SOW->isChecked())
        return QStringLiteral("SOW");
    // TWL is also the answer when no button is ticked, a state that prepare() never leaves.
    return QStringLiteral("TWL");
}

void ImportListDialog::Btn_parcourirClick()
{
    namespace texts = import_texts;
    // The folder of the file named so far, else the system's choice.
    const QString named = file();
    // A bare name such as "list.txt" resolves against the current working directory.
    const QString folder = named.isEmpty() ? QString() : QFileInfo(named).absolutePath();
    const QString chosen = messages_.chooseOpenFile(this, inLanguage(texts::kChooseFileTitle, language_),
                                                    inLanguage(texts::kTextFileFilter, language_), folder);
    // An empty result leaves the edit as it was.
    if (!chosen.isEmpty())
        Edit_fichier->setText(chosen);
}

}  // namespace motrane
