#pragma once

// The board solver window on the screen, driven through its real widgets, and small files for it.
// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "RecordingMessageBoxes.h"
#include "app/solver/BoardPicture.h"
#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "lexicon/DictionaryLoader.h"

namespace {

using motrane::BoardPicture;
using motrane::Language;

QString testData(const QString& relative)
{
    return QString::fromUtf8(MOTRANE_TEST_DATA) + QLatin1Char('/') + relative;
}

// A solver window on the screen whose message boxes the test answers.
struct Solver {
    RecordingMessageBoxes messages;
    TFormSoluce window;

    explicit Solver(Language language = Language::French)
    {
        window.setMessageBoxes(&messages);
        window.retranslate(language);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    bool exposed = false;

    // Replaces the word lists with `words`.
    void useWords(std::initializer_list<const char*> words)
    {
        motrane::WordLists& lists = window.wordLists();
        lists.VidageMemoire();
        for (const char* word : words)
            lists.append(static_cast<int>(std::strlen(word)), word);
        for (int length = 2; length <= 15; ++length)
            lists.finishLength(length);
    }
    // Reads the word list `dicoref` of a test folder.
    void useWordList(const QString& folder, const char* dicoref)
    {
        QCOMPARE(motrane::loadDictionary(folder.toStdString(), dicoref, window.wordLists()),
                 motrane::LoadStatus::Complete);
    }

    motrane::BoardView& board() { return *window.PanelPlateau; }
    motrane::PiocheGroup& pioche() { return *window.GroupBox_pioche; }
    motrane::SearchGroup& search() { return *window.GroupBox_Recherche; }
    motrane::CandidateList& results() { return *window.GroupBox_resultats; }

    // A mouse press at picture pixel `pixel` of the board, delivered to whatever shows there.
    void pressBoard(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint inPanel = board().fond->pos() + pixel;
        QWidget* target = board().childAt(inPanel);
        QVERIFY(target);
        QTest::mouseClick(target, button, {}, target->mapFrom(&board(), inPanel));
    }
    void pressSquare(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        pressBoard({BoardPicture::squareOrigin(x) + 13, BoardPicture::squareOrigin(y) + 13}, button);
    }
    void type(const QString& keys) { QTest::keyClicks(pioche().Edit_mot, keys); }
    // Lays a word by hand: a click on its first square, the arrow turned if need be, the letters typed.
    void lay(const QString& word, int x, int y, bool across)
    {
        pressSquare(x, y);
        if (window.horizontal != across)
            QTest::keyClick(pioche().Edit_mot, Qt::Key_Space);
        type(word);
    }
    void setRack(const QString& rack)
    {
        pioche().Edit_pioche->clear();
        QTest::keyClicks(pioche().Edit_pioche, rack);
    }
    void searchAndWait()
    {
        QTest::mouseClick(search().Btn_chercher, Qt::LeftButton);
        QTRY_VERIFY(!window.searchRunner().searching());
    }
    // A T on C3 and a U on O3, the words ET, TE, EUX and JEU, the rack JEUX searched: EUX and JEU
    // both score 22 there.
    void searchEuxAndJeu()
    {
        useWords({"ET", "TE", "EUX", "JEU"});
        QVERIFY(window.loadGame(testData("solver-window/boards/t-and-u.mtp")));
        setRack("JEUX");
        searchAndWait();
    }
    // The position of the worked example: one T on C3, the words ET, JEU and TE; `rack` searched.
    void searchBesideTheT(const QString& rack)
    {
        useWords({"ET", "JEU", "TE"});
        QVERIFY(window.loadGame(testData("solver-cli/boards/t-on-c3.mtp")));
        setRack(rack);
        searchAndWait();
    }

    // The board's cells along a line, as the grid holds them.
    std::string cells(int x, int y, bool across, int count) const
    {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += window.plateau.plateau(across ? x + i : x, across ? y : y + i) + "|";
        return out;
    }
    QString remaining() const { return QString::fromStdString(window.restantes().letters()); }
    int remainingOf(char letter) const
    {
        return static_cast<int>(std::count(window.restantes().letters().begin(), window.restantes().letters().end(), letter));
    }

    // The rows as the list shows them, one tab-separated line each.
    QStringList rows()
    {
        QStringList out;
        const QAbstractItemModel* model = results().ListView->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << model->index(r, c).data().toString();
            out << cells.join(QLatin1Char('\t'));
        }
        return out;
    }
    QStringList captions()
    {
        QStringList out;
        for (int c = 0; c < 6; ++c)
            out << results().ListView->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    void clickColumn(int column)
    {
        QHeaderView* header = results().ListView->header();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    int rowIndex(const QString& row) { return static_cast<int>(rows().indexOf(row)); }
    void selectRow(const QString& row)
    {
        const int index = rowIndex(row);
        QVERIFY2(index >= 0, qPrintable(row));
        QTreeView* view = results().ListView;
        view->scrollTo(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
    }

    QPoint squarePosition(int x, int y) { return board().squarePosition(x, y); }
    QString lastBoxText() const { return messages.boxes.empty() ? QString() : messages.boxes.back().text; }
};

// A saved game text: the board lines given, the other rows empty.
[[maybe_unused]] QByteArray boardText(std::initializer_list<std::pair<int, const char*>> lines)
{
    QByteArray text;
    for (int y = 1; y <= 15; ++y) {
        QByteArray line = QByteArray(". ").repeated(15);
        for (const auto& [row, content] : lines) {
            if (row == y)
                line = QByteArray(content);
        }
        text += line + "\r\n";
    }
    return text;
}

[[maybe_unused]] QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace
