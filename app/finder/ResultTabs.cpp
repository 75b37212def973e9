/*
 * Builds the result group. An outer tab widget has one page that holds a "no word" label and an
 * inner ResultPageControl with one tab per word length. listOfLength makes the page, view and
 * model for each length once and keeps them in pages_. A search adds tabs through openTab and
 * feeds rows through showRows, which appends only what shownRows_ marks as new. clear takes the
 * tabs away and empties their models. Column clicks and the end-of-walk sort both go through the
 * model's reorder with the shared sort_. setQuery should come before the rows it describes, since
 * openTab hands each list a pointer into jokers_.
 */
#include "app/finder/ResultTabs.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>

#include "app/finder/ResultListModel.h"
#include "app/finder/ResultListView.h"
#include "app/finder/ResultPageControl.h"
#include "texts/FinderTexts.h"
#include "texts/NamedControl.h"

namespace motrane {

ResultTabs::ResultTabs(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBox7"));
    PageControl2 = named(new QTabWidget(this), "PageControl2");
    TabSheet2 = named(new QWidget, "TabSheet2");
    PageControl2->addTab(TabSheet2, QString());
    auto* page = new QVBoxLayout(TabSheet2);
    page->setContentsMargins(2, 2, 2, 2);
    LblAucunMot = named(new QLabel(TabSheet2), "LblAucunMot");
    LblAucunMot->hide();
    page->addWidget(LblAucunMot);
    PageControl1 = named(new ResultPageControl(TabSheet2), "PageControl1");
    page->addWidget(PageControl1, 1);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Copierlemot2 = named(PopupMenu1->addAction(QString()), "Copierlemot2");
    Copierlemot2->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    Definitiondumot2 = named(PopupMenu1->addAction(QString()), "Definitiondumot2");
    Definitiondumot2->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    for (QAction* action : {Copierlemot2, Definitiondumot2})
        action->setShortcutContext(Qt::WidgetShortcut);  // the lists take the keys themselves
    connect(Copierlemot2, &QAction::triggered, this, &ResultTabs::copyRequested);
    connect(Definitiondumot2, &QAction::triggered, this, &ResultTabs::definitionRequested);
    // Every length's list is built here, so no search pays for building one.
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        listOfLength(length)->ensurePolished();
}

void ResultTabs::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    placePages();
}

int ResultTabs::pagesHeight(int groupHeight, bool compactLayout)
{
    // The caption above and the margin below take 36 pixels, or 32 on the compact page.
    return groupHeight - (compactLayout ? 32 : 36);
}

void ResultTabs::setCompactLayout(bool compact)
{
    compactLayout_ = compact;
    placePages();
}

void ResultTabs::placePages()
{
    // The pages sit under the caption, 12 in from each side.
    PageControl2->setGeometry(12, 24, width() - 24, pagesHeight(height(), compactLayout_));
}

void ResultTabs::setLanguage(Language language)
{
    if (language == Language::None)
        return;
    language_ = language;
    LblAucunMot->setText(finderText::noWordFound(language));
}

void ResultTabs::prepareLists()
{
    // Each list laid out and drawn once, off the screen, before any search needs it.
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        ResultListView* view = listOfLength(length);
        // Each page is added and made current so that grab lays it out and paints it.
        PageControl1->setCurrentIndex(PageControl1->addTab(pages_[static_cast<std::size_t>(length)], QString()));
        view->grab();
    }
    // The tabs go, but the pages stay in pages_ for later searches.
    while (PageControl1->count() > 0)
        PageControl1->removeTab(PageControl1->count() - 1);
}

void ResultTabs::clear()
{
    PageControl2->setCurrentIndex(0);
    LblAucunMot->hide();
    // Tabs are removed from the last one back. The model is fetched first, because list() finds it
    // through the tab's page.
    for (int tab = PageControl1->count() - 1; tab >= 0; --tab) {
        ResultListModel* model = listModel(tab);
        PageControl1->removeTab(tab);
        model->clear();
    }
    // With no rows counted, the next showRows opens its tabs again from the first one.
    shownRows_.clear();
}

// emplace replaces the value in place, so lists that already hold &*jokers_ see the new query's
// joker letters.
void ResultTabs::setQuery(const FinderQuery& query) { jokers_.emplace(query); }

int ResultTabs::tabCount() const { return PageControl1->count(); }

ResultListView* ResultTabs::list(int tab) const
{
    QWidget* page = PageControl1->widget(tab);
    return page ? page->findChild<ResultListView*>() : nullptr;
}

ResultListModel* ResultTabs::listModel(int tab) const
{
    ResultListView* view = list(tab);
    return view ? view->resultModel() : nullptr;
}

ResultListView* ResultTabs::listOfLength(int length)
{
    // A reference into pages_, so the page made here is stored there. length must lie within
    // 0..kMaxWordLength.
    QWidget*& page = pages_[static_cast<std::size_t>(length)];
    if (!page) {
        page = new QWidget(this);
        page->hide();
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new ResultListView(page);
        view->setObjectName(QStringLiteral("ListView%1").arg(length));
        layout->addWidget(view);
        // The model is parented to the view and lives as long as the view does.
        create_list(view, new ResultListModel(length, view));
    }
    return page->findChild<ResultListView*>();
}

void ResultTabs::openTab(int length)
{
    ResultListView* view = listOfLength(length);
    // A list opened now speaks the language in force.
    view->resultModel()->setWordCaption(finderText::wordColumn(language_));
    view->resultModel()->setLanguage(language_);
    // Null when no query has been set: the list then marks no jokers.
    view->resultModel()->setJokerLetters(jokers_ ? &*jokers_ : nullptr);
    view->setToolTip(finderText::listHint(language_));
    view->scrollToTop();
    const int tab = PageControl1->addTab(pages_[static_cast<std::size_t>(length)], QString::number(length));
    // Every tab gets an equal share: a control 408 wide with 4 tabs gives tabs 100 wide.
    PageControl1->setTabWidth((PageControl1->width() - 8) / PageControl1->count());
    PageControl1->setCurrentIndex(tab);
}

void ResultTabs::create_list(ResultListView* list, ResultListModel* model)
{
    list->setModel(model);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    header->resizeSection(0, 0);
    header->resizeSection(2, 50);
    list->setColumnHidden(0, true);

    // A click on any column header sorts this list on that column.
    connect(header, &QHeaderView::sectionClicked, this, [this, list](int column) { ListViewColumnClick(list, column); });
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, list](const QItemSelection& selected, const QItemSelection& deselected) {
                // The word of the row chosen, or of the row let go when nothing else is chosen.
                const QItemSelection& item = selected.isEmpty() ? deselected : selected;
                // An empty selection change, where nothing was chosen or let go, reports nothing.
                if (!item.isEmpty())
                    ListViewSelectItem(list, item.indexes().front().row());
            });
    connect(list, &ResultListView::copyRequested, this, &ResultTabs::copyRequested);
    connect(list, &ResultListView::definitionRequested, this, &ResultTabs::definitionRequested);
    connect(list, &ResultListView::menuRequested, this, [this](const QPoint& at) { PopupMenu1->popup(at); });
}

void ResultTabs::ListViewSelectItem(ResultListView* list, int row)
{
    emit wordSelected(list->resultModel()->word(row));
}

void ResultTabs::ListViewColumnClick(ResultListView* list, int column)
{
    list->resultModel()->reorder([this, column](std::vector<FoundWord>& rows) { sort_.sortOnColumn(rows, column); });
}

void ResultTabs::showRows(const FinderResult& sofar)
{
    for (std::size_t tab = 0; tab < sofar.tabs.size(); ++tab) {
        // A result index past shownRows_ is a new length. Tabs open in result order, so tab index
        // and result index stay matched as long as sofar.tabs only grows at its end.
        if (tab >= shownRows_.size()) {
            openTab(sofar.tabs[tab].length);
            shownRows_.push_back(0);
        }
        const std::vector<FoundWord>& rows = sofar.tabs[tab].rows;
        if (shownRows_[tab] < rows.size()) {
            // Only the new rows are appended: with 120 shown and 150 found, rows 120 to 149 go in.
            listModel(static_cast<int>(tab))->appendRows(std::span(rows).subspan(shownRows_[tab]));
            shownRows_[tab] = rows.size();
            refreshCaption(static_cast<int>(tab));
        }
    }
}

void ResultTabs::refreshCaption(int tab)
{
    ResultListModel* model = listModel(tab);
    model->setWordCaption(finderText::countCaption(model->rowCount(), model->length(), language_));
}

void ResultTabs::sortLatestByScore()
{
    if (tabCount() == 0)
        return;
    // The last tab is the length opened most recently, the one whose walk just ended.
    listModel(tabCount() - 1)->reorder([this](std::vector<FoundWord>& rows) { sort_.sortByScoreAfterSearch(rows); });
}

void ResultTabs::showFirstTab()
{
    if (tabCount() > 0)
        PageControl1->setCurrentIndex(0);
    // The label shows only when the search opened no tab.
    LblAucunMot->setVisible(tabCount() == 0);
}

}  // namespace motrane
