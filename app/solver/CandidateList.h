#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QGroupBox>

#include "lexicon/LetterValues.h"
#include "solver/Candidate.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace motrane {

class CandidateModel;

// The group "Résultats": the candidate list, sortable on any column, the waiting panel that
// covers it while a search runs, and the definition field under it.
class CandidateList : public QGroupBox {
    Q_OBJECT

public:
    explicit CandidateList(QWidget* parent = nullptr);

    QTreeView* ListView;
    CandidateModel* model;
    QFrame* PnlAttente;
    QLabel* LblAttente;
    QPushButton* BtnAttente;
    QFrame* Panel_def;
    QLabel* Lbl_def2;
    QLineEdit* Edit_def2;
    QPushButton* btn_Valider;

    // One flag per column: true when the next sort on it reverses the natural order.
    std::array<bool, 6> sens_tri{};
    // Whether the sort in force compares numbers.
    bool tri_numerique = false;
    // The next sort follows a search: it leaves its column's flag alone.
    bool classe_auto = false;

    void setLanguage(Language language) { language_ = language; }

    // Shows the rows of a search, sorted by points, highest first, then A to Z, the first selected.
    void showSearchResult(std::vector<Candidate> rows);
    void clear();
    int rowCount() const;
    std::optional<Candidate> selectedRow() const;
    // Covers the list with the waiting panel, or shows the list again.
    void showWaiting(bool waiting);

public slots:
    // Sorts the list on `column`, the captions showing which column and which way.
    void ListViewColumnClick(int column);

signals:
    // A row became selected.
    void rowSelected(const motrane::Candidate& row);
    // No row is selected any more.
    void selectionCleared();
    // A double click on a row, or Enter in the list with a row selected.
    void rowActivated();
    // The waiting panel's button.
    void stopClicked();
    void definitionRequested(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectionChanged();
    QString plainCaption(int column) const;

    Language language_ = Language::French;
};

}  // namespace motrane
