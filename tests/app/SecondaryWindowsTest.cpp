// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include <array>
#include <memory>
#include <span>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "app/solver/BoardPicture.h"
#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/CandidateModel.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/DirectionArrow.h"
#include "texts/InterfaceTexts.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/RackTile.h"
#include "texts/TextApplier.h"
#include "app/UpDown.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"

using motrane::BoardPicture;
using motrane::ControlText;
using motrane::Language;

// The three windows whose texts the language switch writes.
enum class Window { Solver, Download, WebPage };

// QTest::addColumn and QFETCH carry only registered types, so both enums are declared as metatypes
// before any data function uses them.
Q_DECLARE_METATYPE(motrane::Language)
Q_DECLARE_METATYPE(Window)

namespace {

// Each call builds a new window of the asked kind, owned by the caller; the download window gets a
// default DownloadDialogs. The return after the switch is reached only for a value outside the
// three enumerators.
std::unique_ptr<QWidget> makeWindow(Window window)
{
    switch (window) {
    case Window::Solver:
        return std::make_unique<TFormSoluce>();
    case Window::Download:
        return std::make_unique<TFormTele>(nullptr, DownloadDialogs{});
    case Window::WebPage:
        return std::make_unique<TFormOrder>();
    }
    return nullptr;
}

// The same table is used to apply the texts and to check them, so a row added to a window's table
// is checked here with no change to the test.
std::span<const ControlText> textsOf(Window window)
{
    switch (window) {
    case Window::Solver:
        return motrane::solverWindowTexts();
    case Window::Download:
        return motrane::downloadWindowTexts();
    case Window::WebPage:
        return motrane::webPageWindowTexts();
    }
    return {};
}

// A row may name the window itself, as "TFormTele" does for the download caption, so the root's
// own name is tried before a recursive findChild, which gives the first match or nullptr.
QObject* control(QWidget* root, const QString& name)
{
    return root->objectName() == name ? root : root->findChild<QObject*>(name);
}

// What a control shows for one kind of text.
QString readBack(QObject* object, ControlText::Kind kind)
{
    // A QAction is not a QWidget, so widget is null for actions; each kind tries the action
    // reading before the widget one.
    auto* widget = qobject_cast<QWidget*>(object);
    switch (kind) {
    case ControlText::Kind::Hint:
        if (auto* action = qobject_cast<QAction*>(object))
            return action->toolTip();
        return widget ? widget->toolTip() : QString();
    // Column0 reads the horizontal header of column 0 from the view's model; any other object
    // reads empty, so a row given the wrong kind fails the comparison instead of passing.
    case ControlText::Kind::Column0:
        if (auto* view = qobject_cast<QAbstractItemView*>(object))
            return view->model()->headerData(0, Qt::Horizontal).toString();
        return QString();
    // The casts go from the most specific reading to the window title, which is used only for a
    // top-level widget; a child that matches none reads empty.
    case ControlText::Kind::Caption:
        if (auto* action = qobject_cast<QAction*>(object))
            return action->text();
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(object))
            return label->text();
        if (auto* group = qobject_cast<QGroupBox*>(object))
            return group->title();
        if (widget && widget->isWindow())
            return widget->windowTitle();
        return QString();
    }
    // Reached only for a kind outside the three handled ones.
    return QString();
}

// A board grid for the picture: 15 x 15 cell strings indexed [x][y] from 1.
struct Grid {
    // 16 entries per axis so squares 1 to 15 are indexed directly and index 0 is never read. In
    // these tests "." is a plain square, "1" to "4" premium squares, and a letter followed by " "
    // or "*" a tile, the "*" marking a blank.
    std::array<std::array<const char*, 16>, 16> cells;
    Grid() { clear(); }
    void clear()
    {
        // The cells point at string literals, which live for the whole program, so no cell ever
        // dangles.
        for (auto& column : cells)
            column.fill(".");
    }
    // The lambda captures this and copies a cell into a std::string at each call, so the picture
    // sees a cell changed after setCells at its next repaint; the Grid must outlive the picture's
    // use of the source.
    BoardPicture::CellSource source()
    {
        return [this](int x, int y) { return std::string(cells[x][y]); };
    }
};

// The whole square, from its origin and kTile pixels on each side, for counting the pixels drawn
// in one square.
QRect tileRect(int x, int y)
{
    return {BoardPicture::squareOrigin(x), BoardPicture::squareOrigin(y), BoardPicture::kTile, BoardPicture::kTile};
}

// Alpha is masked out of both sides, so only red, green and blue must match. The bounds are
// inclusive: QRect(0, 0, 3, 3) has bottom 2 and right 2, so exactly 9 pixels are visited.
int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

// A pixel counts as dark only when all three channels are below 40, so pure red (255, 0, 0) never
// counts and a red blank's letter gives 0 here.
int countDark(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            count += (c.red() < 40 && c.green() < 40 && c.blue() < 40) ? 1 : 0;
        }
    return count;
}

// A pixel near the top-left corner of square (x, y), clear of its label.
QColor squareCorner(const QImage& image, int x, int y)
{
    // Two pixels in on each axis from the square's origin, so the pixel lies inside the square's
    // fill.
    return QColor(image.pixel(BoardPicture::squareOrigin(x) + 2, BoardPicture::squareOrigin(y) + 2));
}

}  // namespace

// The slots are declared here and defined below; QtTest runs them in declaration order, each _data
// function feeding the slot of the same name.
class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextReachesItsControl_data();
    void everyTextReachesItsControl();
    void textsReadBackExactly_data();
    void textsReadBackExactly();
    void solverCaptionNamesVersion();
    void solverControlsAtDesignPlaces_data();
    void solverControlsAtDesignPlaces();
    void rackTilesStartHidden();
    void editsLimitAndCapitalise_data();
    void editsLimitAndCapitalise();
    void candidateListColumns();
    void lengthInputsFollowTheirChoice();
    void wordListsAreTheWindows();
    void boardClickMapping_data();
    void boardClickMapping();
    void pictureShowsPremiumSquares();
    void pictureShowsBlankTilesInRed();
    void pictureRepaintsFromItsCells();
    void emptyingTheBoard();
    void closingHidesTheSolver();
};

// Three windows times two languages gives the six rows.
void SecondaryWindowsTest::everyTextReachesItsControl_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Language>("language");
    QTest::newRow("solver fr") << Window::Solver << Language::French;
    QTest::newRow("solver en") << Window::Solver << Language::English;
    QTest::newRow("download fr") << Window::Download << Language::French;
    QTest::newRow("download en") << Window::Download << Language::English;
    QTest::newRow("web page fr") << Window::WebPage << Language::French;
    QTest::newRow("web page en") << Window::WebPage << Language::English;
}

void SecondaryWindowsTest::everyTextReachesItsControl()
{
    // Every row of a window's text table finds its control and shows in it, in both languages.
    QFETCH(Window, window);
    QFETCH(Language, language);
    std::unique_ptr<QWidget> root = makeWindow(window);
    // The return value must be 0 before any row is read back; the loop then checks every row
    // itself.
    QCOMPARE(motrane::applyTexts(root.get(), textsOf(window), language), 0);
    for (const ControlText& row : textsOf(window)) {
        // Control names are Latin-1 while the texts are decoded as UTF-8, since French texts carry
        // accented letters.
        const QString name = QString::fromLatin1(row.control);
        QObject* target = control(root.get(), name);
        // QVERIFY2 puts the missing control's name in the failure message.
        QVERIFY2(target, qPrintable(name));
        const QString expected = QString::fromUtf8(language == Language::French ? row.french : row.english);
        // Two rows of one control with the same kind would hide one another; none has.
        QCOMPARE(readBack(target, row.kind), expected);
    }
}

void SecondaryWindowsTest::textsReadBackExactly_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // The kind travels as an int, since ControlText::Kind is not declared as a metatype, and is
    // cast back in the test.
    const int caption = int(ControlText::Kind::Caption);
    const int hint = int(ControlText::Kind::Hint);
    const int column0 = int(ControlText::Kind::Column0);
    // The double space inside "Placer un  mot", like the leading spaces of " Word" and " W. long"
    // and the spaces around " Pioche et Plateau ", must be kept exactly.
    QTest::newRow("Lbl_mot fr") << Window::Solver << Language::French << "Lbl_mot" << caption << "Placer un  mot";
    QTest::newRow("Lbl_mot en") << Window::Solver << Language::English << "Lbl_mot" << caption << "Place a word";
    QTest::newRow("ListView en") << Window::Solver << Language::English << "ListView" << column0 << " Word";
    QTest::newRow("ListView fr") << Window::Solver << Language::French << "ListView" << column0 << "Mot";
    QTest::newRow("rbMotsDe en") << Window::Solver << Language::English << "rbMotsDe" << caption << " W. long";
    QTest::newRow("GroupBox_pioche fr") << Window::Solver << Language::French << "GroupBox_pioche" << caption
                                        << " Pioche et Plateau ";
    // The waiting label's text carries a line break, which must survive the switch.
    QTest::newRow("LblAttente en") << Window::Solver << Language::English << "LblAttente" << caption
                                   << "Searching for the words in progress...\nPlease wait.";
    QTest::newRow("fond hint en") << Window::Solver << Language::English << "fond" << hint
                                  << "Click on a square to type a word";
    QTest::newRow("Edit_pioche hint fr") << Window::Solver << Language::French << "Edit_pioche" << hint
                                         << "Tapez les lettres de la pioche (Espace pour les jokers)";
    // The download window's own caption, found through the root's object name.
    QTest::newRow("window caption en") << Window::Download << Language::English << "TFormTele" << caption
                                       << "Motrane download";
    QTest::newRow("StatusPanel fr") << Window::Download << Language::French << "StatusPanel" << caption
                                    << QString::fromUtf8("Cliquez pour télécharger Motrane");
    QTest::newRow("LblMot en") << Window::WebPage << Language::English << "LblMot" << caption << " Word searched:";
    QTest::newRow("LblDictionnaire fr") << Window::WebPage << Language::French << "LblDictionnaire" << caption
                                        << "Dictionnaire:";
}

void SecondaryWindowsTest::textsReadBackExactly()
{
    // The language switch writes each text exactly, leading, inner and trailing spaces kept.
    QFETCH(Window, window);
    QFETCH(Language, language);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    std::unique_ptr<QWidget> root = makeWindow(window);
    // Switch away first, so that a design text cannot pass for the switched one.
    const Language other = language == Language::French ? Language::English : Language::French;
    // retranslate is not a QWidget method, so the root is cast to each window type; the three
    // branches match the three kinds makeWindow builds.
    if (auto* solver = dynamic_cast<TFormSoluce*>(root.get())) {
        solver->retranslate(other);
        solver->retranslate(language);
    } else if (auto* download = dynamic_cast<TFormTele*>(root.get())) {
        download->retranslate(other);
        download->retranslate(language);
    } else if (auto* page = dynamic_cast<TFormOrder*>(root.get())) {
        page->retranslate(other);
        page->retranslate(language);
    }
    // A missing control reads back empty, since qobject_cast of nullptr gives nullptr, so the
    // comparison fails rather than crashing.
    QCOMPARE(readBack(control(root.get(), name), ControlText::Kind(kind)), expected);
}

void SecondaryWindowsTest::solverCaptionNamesVersion()
{
    // The solver's caption is "Motrane - Soluce" at design and names the version after a switch.
    TFormSoluce window;
    QCOMPARE(window.windowTitle(), QString("Motrane - Soluce"));
    window.retranslate(Language::English);
    QVERIFY(window.windowTitle().contains("Motrane"));
    // "6.3.1" is the version text this test expects the switched caption to contain.
    QVERIFY(window.windowTitle().contains("6.3.1"));
    QVERIFY(window.windowTitle().contains("Soluce"));
    // Language::None must leave the caption as it is; the custom title proves nothing rewrote it.
    window.setWindowTitle("unchanged");
    window.retranslate(Language::None);
    QCOMPARE(window.windowTitle(), QString("unchanged"));
}

void SecondaryWindowsTest::solverControlsAtDesignPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("PanelPlateau") << "PanelPlateau" << QRect(7, 7, 425, 470);
    QTest::newRow("fond") << "fond" << QRect(1, 1, 423, 423);
    QTest::newRow("chevalet") << "chevalet" << QRect(122, 430, 195, 33);
    QTest::newRow("PS1") << "PS1" << QRect(125, 433, 27, 27);
    // Seven 27-pixel tiles side by side from x 125: PS7 starts at 125 + 6 * 27 = 287 and ends at
    // 314, inside the rack, which spans 122 to 317. Vertically the tiles span 433 to 460 inside
    // the rack's 430 to 463, a 3-pixel margin on each side.
    QTest::newRow("PS7") << "PS7" << QRect(125 + 6 * 27, 433, 27, 27);
}

void SecondaryWindowsTest::solverControlsAtDesignPlaces()
{
    // The board area keeps its design places: the picture's pixels are the board's geometry. The
    // draw bag, "Tirage", automatic play and the score lie inside the window as designed.
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TFormSoluce window;
    QCOMPARE(window.size(), QSize(1151, 666));
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(window.PanelPlateau->Shape1->size(), QSize(197, 35));
    QCOMPARE(window.PanelPlateau->fleche_h->size(), QSize(27, 27));
    // mapTo gives each control's origin in window coordinates, so controls nested in group boxes
    // are checked against the window's rect.
    for (QWidget* control : std::initializer_list<QWidget*>{window.pioche_memo, window.btn_tirage, window.btn_auto,
                                                             window.lbl_lettres, window.lbl_score})
        QVERIFY2(window.rect().contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName()));
    QVERIFY(window.Memo1->isHidden());
}

void SecondaryWindowsTest::rackTilesStartHidden()
{
    // Rack tiles and the waiting panel stay hidden until there is something to show.
    TFormSoluce window;
    // The window is shown and exposed first, since isVisible is false for every child of a hidden
    // window and the checks would then prove nothing.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"PS1", "PS2", "PS3", "PS4", "PS5", "PS6", "PS7"})
        QVERIFY2(!window.findChild<QWidget*>(name)->isVisible(), name);
    QVERIFY(!window.GroupBox_resultats->PnlAttente->isVisible());
    QVERIFY(!window.GroupBox_resultats->LblAttente->isVisible());
    QVERIFY(!window.GroupBox_resultats->BtnAttente->isVisible());
    // A space is a blank: the tile shows and its text turns red; a letter turns it black, and an
    // empty string hides it again.
    window.PanelPlateau->PS3->setTile(" ");
    QVERIFY(window.PanelPlateau->PS3->isVisible());
    QCOMPARE(window.PanelPlateau->PS3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    window.PanelPlateau->PS3->setTile("K");
    QCOMPARE(window.PanelPlateau->PS3->palette().color(QPalette::WindowText), QColor(Qt::black));
    window.PanelPlateau->PS3->setTile("");
    QVERIFY(!window.PanelPlateau->PS3->isVisible());
}

void SecondaryWindowsTest::editsLimitAndCapitalise_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Seven characters fit the rack, the space among them; "anticonstitutionnellement" keeps 8
    // letters because from H8 across there are columns 8 to 15; the results definition keeps 15 of
    // 17.
    QTest::newRow("rack") << "Edit_pioche" << "abc defghij" << "ABC DEF";
    QTest::newRow("word from H8 to the edge") << "Edit_mot" << "anticonstitutionnellement" << "ANTICONS";
    QTest::newRow("definition") << "Edit_def" << "zebu" << "ZEBU";
    QTest::newRow("results definition") << "Edit_def2" << "abcdefghijklmnopq" << "ABCDEFGHIJKLMNO";
}

void SecondaryWindowsTest::editsLimitAndCapitalise()
{
    // The rack holds at most 7 characters, the definition edits 15, the word edit as many as fit
    // from the arrow to the board's edge; what is typed turns into capitals.
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TFormSoluce window;
    auto* edit = window.findChild<QLineEdit*>(name);
    QVERIFY(edit);
    // keyClicks sends one key event per character, going through the edit's key handling as a
    // player's typing would.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void SecondaryWindowsTest::candidateListColumns()
{
    // Six columns; the switch rewrites only the first caption.
    TFormSoluce window;
    QCOMPARE(window.GroupBox_resultats->ListView->model()->columnCount(), 6);
    window.retranslate(Language::English);
    // Only " Word" comes from the switch; the other five captions are expected unchanged.
    const QStringList expected = {" Word", "X", "Y", "Dir.", "L", "Pts"};
    QStringList captions;
    for (int column = 0; column < 6; ++column)
        captions << window.GroupBox_resultats->ListView->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(captions, expected);
    QCOMPARE(window.GroupBox_resultats->ListView->header()->sectionSize(5), 50);
    QCOMPARE(window.GroupBox_resultats->ListView->header()->sectionSize(1), 40);
}

void SecondaryWindowsTest::lengthInputsFollowTheirChoice()
{
    // Showing disables the six length inputs; each length choice enables only its own inputs,
    // and an up-down writes its position into its edit.
    TFormSoluce window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.GroupBox_Recherche->edMotsDe->isEnabled());
    QVERIFY(!window.GroupBox_Recherche->udMotsDeA2->isEnabled());
    // Before any choice the inputs show their defaults, 7 for the single length and 2 for the
    // lower bound of the range.
    QCOMPARE(window.GroupBox_Recherche->edMotsDe->text(), QString("7"));
    QCOMPARE(window.GroupBox_Recherche->edMotsDeA1->text(), QString("2"));
    QTest::mouseClick(window.GroupBox_Recherche->rbMotsDe, Qt::LeftButton);
    QVERIFY(window.GroupBox_Recherche->edMotsDe->isEnabled());
    QVERIFY(window.GroupBox_Recherche->udMotsDe->isEnabled());
    QVERIFY(!window.GroupBox_Recherche->edMotsDeA1->isEnabled());
    QTest::mouseClick(window.GroupBox_Recherche->rbMotsDeA, Qt::LeftButton);
    QVERIFY(!window.GroupBox_Recherche->edMotsDe->isEnabled());
    QVERIFY(window.GroupBox_Recherche->edMotsDeA1->isEnabled());
    QVERIFY(window.GroupBox_Recherche->udMotsDeA2->isEnabled());
    window.GroupBox_Recherche->udMotsDeA2->setPosition(11);
    QCOMPARE(window.GroupBox_Recherche->edMotsDeA2->text(), QString("11"));
    window.GroupBox_Recherche->udMotsDeA2->setPosition(40);
    // A position of 40 shows as 15, the longest word a 15-square board holds.
    QCOMPARE(window.GroupBox_Recherche->edMotsDeA2->text(), QString("15"));
}

void SecondaryWindowsTest::wordListsAreTheWindows()
{
    // The solver window holds the word lists; AssigneListeMots gives the list of one length.
    TFormSoluce window;
    QVERIFY(window.AssigneListeMots(2));
    QVERIFY(window.AssigneListeMots(2)->empty());
    // Lengths past 15 have no list, so 16 gives nullptr rather than an empty list.
    QCOMPARE(window.AssigneListeMots(16), nullptr);
    window.wordLists().append(5, "ZEBUS");
    // finishLength runs after the append and before the list is read; only then is the size of 1
    // checked.
    window.wordLists().finishLength(5);
    QCOMPARE(window.AssigneListeMots(5)->size(), std::size_t(1));
    QCOMPARE(window.AssigneListeMots(5)->front(), std::string_view("ZEBUS"));
}

void SecondaryWindowsTest::boardClickMapping_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("selects");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // By (p + 9) div 26, 18 would give 27 div 26 = 1, yet it is ignored because it lies below 19;
    // 407 gives 416 div 26 = 16, past the board, and is ignored too.
    QTest::newRow("18 across ignored") << QPoint(18, 100) << false << 0 << 0;
    QTest::newRow("18 down ignored") << QPoint(100, 18) << false << 0 << 0;
    QTest::newRow("407 across ignored") << QPoint(407, 100) << false << 0 << 0;
    QTest::newRow("407 down ignored") << QPoint(100, 407) << false << 0 << 0;
    // Worked through: 19 gives 28 div 26 = 1, 42 gives 51 div 26 = 1, 43 gives 52 div 26 = 2, 406
    // gives 415 div 26 = 15, and 200 and 205 give 209 and 214 div 26 = 8.
    QTest::newRow("19 is square 1") << QPoint(19, 19) << true << 1 << 1;
    QTest::newRow("42 is square 1") << QPoint(42, 42) << true << 1 << 1;
    QTest::newRow("43 is square 2") << QPoint(43, 42) << true << 2 << 1;
    QTest::newRow("406 is square 15") << QPoint(406, 43) << true << 15 << 2;
    QTest::newRow("centre") << QPoint(200, 205) << true << 8 << 8;
}

void SecondaryWindowsTest::boardClickMapping()
{
    // A click selects square (p + 9) div 26 on each axis; clicks below 19 or above 406 are ignored.
    QFETCH(QPoint, pixel);
    QFETCH(bool, selects);
    QFETCH(int, x);
    QFETCH(int, y);
    BoardPicture picture;
    // The picture is shown and exposed so the synthetic click reaches a mapped widget.
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    // The spy records each emission's arguments: index 0 is the column x and index 1 the row y.
    QSignalSpy clicks(&picture, &BoardPicture::squareClicked);
    QTest::mouseClick(&picture, Qt::LeftButton, {}, pixel);
    QCOMPARE(clicks.count(), selects ? 1 : 0);
    if (selects) {
        QCOMPARE(clicks.at(0).at(0).toInt(), x);
        QCOMPARE(clicks.at(0).at(1).toInt(), y);
    }
}

void SecondaryWindowsTest::pictureShowsPremiumSquares()
{
    // Premium squares are coloured by kind: triple word red, double word pink, triple letter
    // dark blue, double letter light blue, plain squares green, with white grid lines.
    Grid grid;
    grid.cells[1][1] = "4";
    grid.cells[2][2] = "3";
    grid.cells[6][2] = "2";
    grid.cells[4][1] = "1";
    BoardPicture picture;
    picture.setCells(grid.source());
    const QImage image = picture.grab().toImage();
    // The grabbed picture is 423 pixels square, the size of the solver's fond control.
    QCOMPARE(image.size(), QSize(423, 423));

    const QColor tripleWord = squareCorner(image, 1, 1);
    QVERIFY(tripleWord.red() > 150 && tripleWord.green() < 80 && tripleWord.blue() < 80);
    const QColor doubleWord = squareCorner(image, 2, 2);
    QVERIFY(doubleWord.red() > 200 && doubleWord.green() > 110 && doubleWord.blue() > 110);
    const QColor tripleLetter = squareCorner(image, 6, 2);
    QVERIFY(tripleLetter.blue() > 120 && tripleLetter.red() < 80 && tripleLetter.green() < 120);
    const QColor doubleLetter = squareCorner(image, 4, 1);
    QVERIFY(doubleLetter.blue() > 200 && doubleLetter.green() > 160 && doubleLetter.red() < 200);
    const QColor plain = squareCorner(image, 3, 1);
    QVERIFY(plain.green() > plain.red() + 40 && plain.green() > plain.blue() + 20);
    // The column at a plain square's origin is drawn as a white grid line, checked at height 30.
    QCOMPARE(QColor(image.pixel(BoardPicture::squareOrigin(3), 30)), QColor(Qt::white));
    // The same premium elsewhere looks the same: the colour follows the cell, not the place.
    grid.cells[9][9] = "4";
    picture.refresh();
    QCOMPARE(squareCorner(picture.grab().toImage(), 9, 9), tripleWord);
}

void SecondaryWindowsTest::pictureShowsBlankTilesInRed()
{
    // A tile shows its letter in black, a blank's letter in pure red (255, 0, 0).
    Grid grid;
    grid.cells[5][5] = "E ";
    grid.cells[6][5] = "E*";
    BoardPicture picture;
    picture.setCells(grid.source());
    const QImage image = picture.grab().toImage();
    const QRgb red = qRgb(255, 0, 0);
    // The plain tile has no pure red pixel but a dark letter; the blank has red letter pixels and
    // nothing dark.
    QCOMPARE(countPixels(image, tileRect(5, 5), red), 0);
    QVERIFY(countDark(image, tileRect(5, 5)) > 10);
    QVERIFY(countPixels(image, tileRect(6, 5), red) > 10);
    QCOMPARE(countDark(image, tileRect(6, 5)), 0);
}

void SecondaryWindowsTest::pictureRepaintsFromItsCells()
{
    // The picture shows what its cell source holds at each repaint, nothing of its own.
    Grid grid;
    BoardPicture picture;
    picture.setCells(grid.source());
    // The colour of an empty square is taken first, so each later cell change must visibly differ
    // from it.
    const QColor empty = squareCorner(picture.grab().toImage(), 1, 1);
    grid.cells[1][1] = "A ";
    picture.refresh();
    const QImage withTile = picture.grab().toImage();
    QVERIFY(squareCorner(withTile, 1, 1) != empty);
    QVERIFY(countDark(withTile, tileRect(1, 1)) > 10);
    // The same square turned into a triple word cell shows red, so each refresh draws from the
    // current cell and keeps nothing of the tile drawn before.
    grid.cells[1][1] = "4";
    picture.refresh();
    const QColor tripleWord = squareCorner(picture.grab().toImage(), 1, 1);
    QVERIFY(tripleWord != empty);
    QVERIFY(tripleWord.red() > 150);
}

void SecondaryWindowsTest::emptyingTheBoard()
{
    // "Vider le plateau" empties the rack, the word edits and the list, has the board emptied
    // and shows it at once, with the across arrow back on H8.
    TFormSoluce window;
    window.plateau.poser(8, 8, 'Z', false);
    // The last argument true draws the tile in red, as the check before the click shows, so red
    // pixels at (9, 8) mark a blank still on the board.
    window.plateau.poser(9, 8, 'O', true);
    window.PartieSauvee = false;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.GroupBox_pioche->Edit_pioche->setText("ABC");
    window.GroupBox_pioche->Edit_mot->setText("ZO");
    window.GroupBox_pioche->Edit_def->setText("ZOO");
    window.GroupBox_resultats->Edit_def2->setText("ZOO");
    window.PanelPlateau->PS1->setTile("A");
    window.GroupBox_resultats->model->setRows({motrane::Candidate{"ZOO", 8, 8, 'H', 3, 12}});
    // The arrow state is moved off its reset values first, so the checks after the click prove the
    // reset.
    window.horizontal = false;
    window.courX = 3;
    // Red pixels are confirmed before the click, so their absence afterwards proves a repaint and
    // not a board that was never drawn.
    QVERIFY(countPixels(window.PanelPlateau->fond->grab().toImage(), tileRect(9, 8), qRgb(255, 0, 0)) > 10);

    QTest::mouseClick(window.Btn_vider, Qt::LeftButton);

    QVERIFY(window.GroupBox_pioche->Edit_pioche->text().isEmpty());
    QVERIFY(window.GroupBox_pioche->Edit_mot->text().isEmpty());
    QVERIFY(window.GroupBox_pioche->Edit_def->text().isEmpty());
    QVERIFY(window.GroupBox_resultats->Edit_def2->text().isEmpty());
    QVERIFY(!window.PanelPlateau->PS1->isVisible());
    QCOMPARE(window.GroupBox_resultats->rowCount(), 0);
    QCOMPARE(window.plateau.plateau(9, 8), std::string("."));
    // H8 goes back to "3", the double word cell that pictureShowsPremiumSquares expects to show
    // pink.
    QCOMPARE(window.plateau.plateau(8, 8), std::string("3"));
    QVERIFY(window.PartieSauvee);
    const QImage image = window.PanelPlateau->fond->grab().toImage();
    QCOMPARE(countPixels(image, tileRect(9, 8), qRgb(255, 0, 0)), 0);
    QVERIFY(window.horizontal);
    QCOMPARE(window.courX, 8);
    QVERIFY(window.PanelPlateau->fleche_h->isVisible());
    QVERIFY(!window.PanelPlateau->fleche_v->isVisible());
    const int h8 = BoardPicture::squareOrigin(8);
    // The arrow lives in the board panel's coordinates, so its place is the fond control's offset
    // plus the origin of square H8.
    QCOMPARE(window.PanelPlateau->fleche_h->pos(), window.PanelPlateau->fond->pos() + QPoint(h8, h8));
}

void SecondaryWindowsTest::closingHidesTheSolver()
{
    // Closing the solver window hides it; the window and its state live on.
    QPointer<TFormSoluce> window = new TFormSoluce;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->GroupBox_pioche->Edit_pioche->setText("QUIZ");
    QVERIFY(window->close());
    // Any deleteLater queued by closing runs here, so a window still alive afterwards was hidden,
    // not destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->GroupBox_pioche->Edit_pioche->text(), QString("QUIZ"));
    window->show();
    QVERIFY(window->isVisible());
    // The test owns the window and deletes it at the end.
    delete window;
}

// The moc output is included because the test class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
