// Shows the board solver window in a given state, for screenshots: a saved game on the board,
// a rack searched, one row of the list previewed; or a duplicate game under way. It never runs as
// part of Motrane itself.
//   solver-shot (--board FILE.mtp | --gcg FILE.gcg) --rack TEXT [--list ODS|SOW|TWL] [--row N] [--skin NAME]
//               [--image-limit BYTES]   (an index image larger than this is not kept: the status says so)
//   solver-shot --duplicate N [--turns K] [--list ODS|SOW|TWL] [--skin NAME]
//       game number N, its first K turns answered (the top found, then a word off the board, then a
//       pass, in turn), 37 seconds gone on the turn that follows
// The word lists and skins are read from the folder the program lies in, as Motrane reads them.
#include "lexicon/WordLists.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

#include "app/MessageBoxes.h"
#include "app/SkinStyle.h"
#include "app/solver/CandidateList.h"
#include "app/solver/DuplicateController.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/Places.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Motrane 6"));
    QCommandLineParser parser;
    parser.addOption({"board", "saved game to show", "file"});
    parser.addOption({"gcg", "GCG game to import, its record shown", "file"});
    parser.addOption({"rack", "rack to search", "text"});
    parser.addOption({"list", "ODS, SOW or TWL (ODS: French interface)", "list", "ODS"});
    parser.addOption({"row", "the row to preview, from 0", "n", "0"});
    parser.addOption({"skin", "skin to apply", "name", "Cooller"});
    parser.addOption({"duplicate", "duplicate game number to play", "n"});
    parser.addOption({"turns", "duplicate turns to answer", "k", "4"});
    parser.addOption({"image-limit", "largest index image kept, in bytes", "bytes"});
    parser.process(app);

    const QString folder = QApplication::applicationDirPath();
    const QString list = parser.value("list");
    motrane::SkinStyle(QDir(folder).filePath("Skins")).apply(parser.value("skin"));
    motrane::DialogMessageBoxes messages;
    TFormSoluce window;
    window.setMessageBoxes(&messages);
    window.retranslate(list == "ODS" ? motrane::Language::French : motrane::Language::English);
    if (motrane::loadDictionary(motrane::Places::decide(folder.toStdString()), list.toStdString(), window.wordLists()) !=
        motrane::LoadStatus::Complete) {
        std::fprintf(stderr, "solver-shot: cannot read the %s word list under %s\n", qPrintable(list), qPrintable(folder));
        return 2;
    }
    window.show();
    window.setWordListName(list.toStdString());
    if (parser.isSet("duplicate")) {
        motrane::DuplicateController& duplicate = window.duplicate();
        if (!duplicate.start(parser.value("duplicate").toULongLong()))
            return 2;
        const int turns = parser.value("turns").toInt();
        for (int turn = 0; turn < turns && duplicate.playing(); ++turn) {
            const motrane::DuplicateTurn& current = *duplicate.game()->current();
            if (turn % 3 == 0) {
                for (const motrane::PlacedTile& tile : current.topTiles)
                    window.plateau.poser(tile.x, tile.y, tile.letter, tile.blank);
                duplicate.submit();
            } else if (turn % 3 == 1) {
                window.plateau.poser(1, 1, current.rack[0] == ' ' ? 'E' : current.rack[0], current.rack[0] == ' ');
                window.plateau.poser(2, 1, current.rack[1] == ' ' ? 'E' : current.rack[1], current.rack[1] == ' ');
                duplicate.submit();
            } else {
                duplicate.pass();
            }
        }
        duplicate.elapse(37);
        return app.exec();
    }
    if (parser.isSet("board") && !window.loadGame(parser.value("board")))
        return 2;
    if (parser.isSet("gcg") && !window.importGame(parser.value("gcg")))
        return 2;
    if (parser.isSet("image-limit"))
        window.searchRunner().setImageByteLimit(parser.value("image-limit").toULongLong());
    window.GroupBox_pioche->setRack(parser.value("rack"));
    const int row = parser.value("row").toInt();
    QObject::connect(&window.searchRunner(), &motrane::SearchRunner::finished, &window, [&window, row] {
        // After the window has shown the list: select the row asked for.
        QTimer::singleShot(0, &window, [&window, row] {
            QTreeView* view = window.GroupBox_resultats->ListView;
            if (row < view->model()->rowCount()) {
                view->setCurrentIndex(view->model()->index(row, 0));
                view->scrollTo(view->currentIndex());
            }
        });
    });
    window.Btn_chercherClick();
    return app.exec();
}
