#pragma once

#include <QGroupBox>
#include <array>
#include <optional>
#include <vector>

#include "finder/FinderQuery.h"
#include "finder/FinderResult.h"
#include "finder/JokerLetters.h"
#include "finder/ResultOrder.h"
#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace motrane {

class ResultListModel;
class ResultListView;
class ResultPageControl;

// The result group: one tab per word length, each holding a list of the words found with their
// scores. It follows a running search through the rows the engine has found so far, sorts the
// lists with the sort state they share, and reports the row chosen and the copy and definition
// requests. Its size is set by the window; the tabs share the width of their row.
class ResultTabs : public QGroupBox {
    Q_OBJECT

public:
    explicit ResultTabs(QWidget* parent = nullptr);

    // Lists opened from now on take the captions and hint of `language`.
    void setLanguage(Language language);
    // Lays out and draws every list once, so that the first search does not wait for it. For a
    // window on the screen, before any search.
    void prepareLists();
    // Destroys every tab with its list and shows the "Mots trouvés" page.
    void clear();
    // The rows shown from now on come from a search of `query`: their joker letters follow it.
    void setQuery(const FinderQuery& query);
    // Opens a tab for each new length of `sofar`, appends the rows not shown yet, and refreshes
    // the count captions.
    void showRows(const FinderResult& sofar);
    // The end of a length's walk: the most recently opened list is sorted by score, highest first.
    void sortLatestByScore();
    // The end of a search: makes the first tab the active one, or says that no word was found.
    void showFirstTab();

    // The height of the "Mots trouvés" pages in a group `groupHeight` high: the caption above and a
    // margin below take 36 in the standard and vertical layouts, 32 on the compact layout's page.
    static int pagesHeight(int groupHeight, bool compactLayout);
    // Whether the group stands on the compact layout's page; the pages take their height at once.
    void setCompactLayout(bool compact);

    int tabCount() const;
    ResultListView* list(int tab) const;
    ResultListModel* listModel(int tab) const;
    const ResultSortState& sortState() const { return sort_; }

    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* LblAucunMot = nullptr;  // shown after a search that found nothing
    ResultPageControl* PageControl1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copierlemot2 = nullptr;
    QAction* Definitiondumot2 = nullptr;

public slots:
    // Sorts `list` on `column` with the shared flags.
    void ListViewColumnClick(motrane::ResultListView* list, int column);

signals:
    void wordSelected(const QString& word);
    void copyRequested();
    void definitionRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePages();
    void openTab(int length);
    ResultListView* listOfLength(int length);
    void create_list(ResultListView* list, ResultListModel* model);
    void ListViewSelectItem(ResultListView* list, int row);
    void refreshCaption(int tab);

    ResultSortState sort_;
    Language language_ = Language::None;
    bool compactLayout_ = false;
    std::vector<std::size_t> shownRows_;  // per tab, the engine's rows already shown
    std::optional<JokerLetters> jokers_;  // of the search whose rows are shown
    // The page of each length, made once and emptied for each search: making a list costs
    // more than finding tens of thousands of words.
    std::array<QWidget*, kMaxWordLength + 1> pages_{};
};

}  // namespace motrane
