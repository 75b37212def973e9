#pragma once

#include <QDialog>
#include <QString>

#include "lexicon/LetterValues.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace motrane {

class MessageBoxes;

// The choice of a word-list file and of the list it replaces (ODS, SOWPODS or TWL). It only
// collects the choice: accepted() means "import file() as dicoref()".
class ImportListDialog : public QDialog {
    Q_OBJECT

public:
    ImportListDialog(MessageBoxes& messages, QWidget* parent = nullptr);

    // Prepares the dialog for a new choice: no file, `dicoref` ticked, texts in `language`.
    void prepare(const QString& dicoref, Language language);

    QString file() const;
    // "ODS", "SOW" or "TWL".
    QString dicoref() const;

    QLabel* Lbl_fichier = nullptr;
    QLineEdit* Edit_fichier = nullptr;
    QPushButton* Btn_parcourir = nullptr;
    QGroupBox* GroupBox_liste = nullptr;
    QRadioButton* Radio_ODS = nullptr;
    QRadioButton* Radio_SOW = nullptr;
    QRadioButton* Radio_TWL = nullptr;
    QLabel* Lbl_regles = nullptr;
    QPushButton* Btn_importer = nullptr;
    QPushButton* Btn_annuler = nullptr;

public slots:
    // Opens the file dialog and puts the file chosen in the edit.
    void Btn_parcourirClick();

private:
    MessageBoxes& messages_;
    Language language_ = Language::French;
};

}  // namespace motrane
