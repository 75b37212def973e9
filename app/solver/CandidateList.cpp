/*
 * Builds the results group and keeps its sort state: a tree view over a CandidateModel, a waiting
 * panel that replaces the list during a search, and the definition line with its button. A header
 * click goes to ListViewColumnClick. It reads the column's flag in sens_tri, redraws every caption
 * with a direction mark and has the model sort. It then flips the flag, unless classe_auto asks it
 * to skip the flip once. showSearchResult relies on that skip and on the model's stable sort to
 * order rows by points, with ties A to Z. Selection changes, double clicks and Enter in the list
 * become the group's own signals.
 */
#include "app/solver/CandidateList.h"

#include <QFrame>
#include <QKeyEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "app/solver/CandidateModel.h"
#include "app/solver/DefinitionEditKeys.h"
#include "app/solver/SolverButton.h"
#include "texts/NamedControl.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

constexpr int kEditHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kWordColumn = 0;
constexpr int kPointsColumn = 5;

// Columns 2, 4 and 5 hold the column number, the length and the points; the row letter and the
// direction sort as text.
bool isNumberColumn(int column) { return column == 2 || column == 4 || column == 5; }
// The length and points columns, aligned right, show the sort mark before their caption.
bool markBefore(int column) { return column == 4 || column == 5; }

}  // namespace

CandidateList::CandidateList(QWidget* parent)
    : QGroupBox(parent)
    , model(new CandidateModel(this))
{
    ListView = makeControl<QTreeView>(this, "ListView", {8, 20, 332, 398});
    ListView->setModel(model);
    ListView->setRootIsDecorated(false);
    ListView->setItemsExpandable(false);
    ListView->setUniformRowHeights(true);
    ListView->setAlternatingRowColors(true);
    ListView->setAllColumnsShowFocus(true);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Grid lines between the cells; a styled item paints its selection only when told how.
    ListView->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d6d6d6; border-bottom: 1px solid #e2e2e2; }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    // The selected row stays visible when the list loses the focus.
    QPalette keepSelection = ListView->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
    ListView->setPalette(keepSelection);
    QHeaderView* header = ListView->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(kWordColumn, QHeaderView::Stretch);
    // Index 0 is unused because the word column stretches. The fixed columns take 210 pixels, and
    // the word column gets whatever is left of the 332.
    const int widths[] = {0, 40, 40, 40, 40, 50};
    for (int column = 1; column < CandidateModel::kColumns; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, widths[column]);
    }

    // The panel is centred across the list: 8 + (332 - 300) / 2 = 24.
    PnlAttente = makeControl<QFrame>(this, "PnlAttente", {24, 160, 300, 89});
    PnlAttente->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    PnlAttente->setAutoFillBackground(true);
    LblAttente = makeControl<QLabel>(PnlAttente, "LblAttente", {10, 10, 280, 34});
    LblAttente->setAlignment(Qt::AlignCenter);
    BtnAttente = makeButton(PnlAttente, "BtnAttente", {110, 54, 80, kButtonHeight});
    PnlAttente->hide();

    Panel_def = makeControl<QFrame>(this, "Panel_def", {8, 422, 332, 40});
    // With a 40-pixel panel and a 21-pixel field, editTop = (40 - 21) / 2 = 9.
    const int editTop = (Panel_def->height() - kEditHeight) / 2;
    Lbl_def2 = makeControl<QLabel>(Panel_def, "Lbl_def2", {0, editTop, 110, kEditHeight});
    Lbl_def2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit_def2 = makeControl<QLineEdit>(Panel_def, "Edit_def2", {112, editTop, 136, kEditHeight});
    Edit_def2->setMaxLength(15);
    (new DefinitionEditKeys(Edit_def2))->watch(Edit_def2);
    // The taller button sits higher than the field: 9 + (21 - 25) / 2 = 7, which centres its 25
    // pixels in the 40-pixel panel.
    btn_Valider = makeButton(Panel_def, "btn_Valider",
                             {256, editTop + (kEditHeight - kButtonHeight) / 2, 76, kButtonHeight});

    connect(header, &QHeaderView::sectionClicked, this, &CandidateList::ListViewColumnClick);
    connect(ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CandidateList::selectionChanged);
    // An invalid index means the double click missed every row, and then nothing is played.
    connect(ListView, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit rowActivated();
    });
    // Enter plays the selected row, as a double click does.
    ListView->installEventFilter(this);
    connect(BtnAttente, &QPushButton::clicked, this, &CandidateList::stopClicked);
    // The button and Return in the field both send the field's text as it stands.
    auto askDefinition = [this] { emit definitionRequested(Edit_def2->text()); };
    connect(btn_Valider, &QPushButton::clicked, this, askDefinition);
    connect(Edit_def2, &QLineEdit::returnPressed, this, askDefinition);
}

void CandidateList::showSearchResult(std::vector<Candidate> rows)
{
    model->setRows(std::move(rows));
    // Each automatic sort uses up classe_auto, so it is set again before the second sort.
    classe_auto = true;
    sens_tri[kWordColumn] = false;
    // Sorting by word first and then stably by points leaves rows with equal points in A-to-Z
    // order. Both flags stay false, so a user's next click on either column sorts it the same way
    // once more before reversing.
    ListViewColumnClick(kWordColumn);
    classe_auto = true;
    sens_tri[kPointsColumn] = false;
    ListViewColumnClick(kPointsColumn);
    ListView->scrollToTop();
    // Making row 0 current also selects it in single-row selection, which emits rowSelected.
    if (model->rowCount() > 0)
        ListView->setCurrentIndex(model->index(0, 0));
}

void CandidateList::clear()
{
    model->clear();
}

int CandidateList::rowCount() const { return model->rowCount(); }

std::optional<Candidate> CandidateList::selectedRow() const
{
    const QModelIndexList rows = ListView->selectionModel()->selectedRows();
    // Only one row can be selected, so the first selected row is the whole selection.
    if (rows.isEmpty())
        return std::nullopt;
    return model->row(rows.front().row());
}

void CandidateList::showWaiting(bool waiting)
{
    ListView->setVisible(!waiting);
    PnlAttente->setVisible(waiting);
    if (waiting)
        PnlAttente->raise();
}

QString CandidateList::plainCaption(int column) const
{
    // kPlain is indexed without a check, so column must be in 0..5. These captions replace the
    // ones the model starts with as soon as a sort has run.
    static const char* const kPlain[] = {"", "X", "Y", "Dir", "L", "Pts"};
    if (column == kWordColumn)
        return QString::fromUtf8(solverMessage(SolverMessage::WordColumn, language_));
    return QString::fromLatin1(kPlain[column]);
}

void CandidateList::ListViewColumnClick(int column)
{
    if (column < 0 || column >= CandidateModel::kColumns)
        return;
    // A false flag sorts in natural order, A to Z for text and largest first for numbers, and
    // shows ^; a true flag reverses it and shows v.
    const bool reversed = sens_tri[static_cast<std::size_t>(column)];
    const QString mark = reversed ? QStringLiteral("v") : QStringLiteral("^");
    // Every caption is rebuilt, which clears the mark from the previously sorted column. Sorting
    // points the natural way gives "^  Pts", while the word column gets its mark after the
    // caption.
    for (int c = 0; c < CandidateModel::kColumns; ++c) {
        QString caption = plainCaption(c);
        if (c == column)
            caption = markBefore(c) ? mark + QStringLiteral("  ") + caption : caption + QStringLiteral("  ") + mark;
        model->setHeaderData(c, Qt::Horizontal, caption);
    }
    tri_numerique = isNumberColumn(column);
    model->sortRows(column, tri_numerique, reversed);
    // classe_auto skips the flip once and is then reset, so only clicks by the user alternate the
    // direction.
    if (classe_auto)
        classe_auto = false;
    else
        sens_tri[static_cast<std::size_t>(column)] = !reversed;
}

bool CandidateList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are always consumed, even with no row selected, so the view never
        // handles them itself.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (selectedRow())
                emit rowActivated();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void CandidateList::selectionChanged()
{
    // Emits rowSelected with a copy of the selected row, or selectionCleared when no row is
    // selected.
    if (const auto row = selectedRow())
        emit rowSelected(*row);
    else
        emit selectionCleared();
}

}  // namespace motrane
