// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <sys/stat.h>

#include "app/Contrast.h"
#include "app/MessageBoxes.h"
#include "app/UpDown.h"
#include "app/finder/LetterEditKeys.h"
#include "app/finder/WordCheckGroup.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/Motrane_about.h"
#include "app/Motrane_main.h"
#include "app/SkinFile.h"
#include "app/SkinStyle.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"

using motrane::SkinProblem;

// Registering both types as metatypes lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(motrane::SkinProblem)
Q_DECLARE_METATYPE(motrane::Language)

namespace {

const char* const kColours =
    "[Colours]\n"
    "Window=#eeeeee\nWindowText=#111111\nBase=#ffffff\nAlternateBase=#f4f4f4\nText=#000000\n"
    "Button=#dddddd\nButtonText=#111111\nAccent=#2255aa\nAccentText=#ffffff\nToolTipBase=#ffffe0\n"
    "ToolTipText=#000000\nDisabled=#888888\n";  // lines 3 to 15 after a two-line header

// A sound skin whose parts can be replaced one at a time.
QByteArray skin(const QByteArray& header = "[Skin]\nFormat=1\n", const QByteArray& colours = kColours,
                const QByteArray& style = "[Style]\nQWidget { color: @Text; }\n")
{
    // Passing an empty array for a part leaves that whole section out of the file, which is how
    // the rows for a missing header, colours or style section are built.
    return header + colours + style;
}

using motrane::contrastRatio;
// Thin wrappers so the look checks read as luminance and contrast of plain colours.
double luminance(const QColor& c) { return motrane::relativeLuminance(c); }
double contrast(const QColor& a, const QColor& b) { return contrastRatio(a, b); }

// How well what is drawn in `area` of `picture` stands out: the contrast ratio of the colour
// most unlike the background (the area's most frequent colour) with that background.
double inkContrast(const QImage& picture, const QRect& area)
{
    // Counts every pixel of the area by its colour; QRect's bottom and right are inclusive, so the
    // loops use <= to cover the whole area.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // The background is the colour seen most often; on a tie the first one met wins, and QHash
    // iteration order is unspecified.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // Starting from 1 keeps the result at 1 or more: an empty area leaves the hash empty and
    // returns exactly 1, and an area of a single colour only compares the background with itself.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

// The macro must expand to a string literal, since it is joined at compile time to the adjacent
// "/Skins" literal.
QString bundledSkins() { return QStringLiteral(MOTRANE_SOURCE_DIR "/Skins"); }

// Collects Qt's warnings about style sheets it could not parse, while it is alive.
class WarningCatcher {
public:
    // The earlier handler is kept so the destructor can restore it; the shared list is cleared so
    // each catcher starts with nothing from a previous one.
    WarningCatcher() { previous_ = qInstallMessageHandler(&WarningCatcher::record); caught().clear(); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    // The list lives in a function-local static because the handler is a plain function with no
    // object to write into; all catchers share it.
    static QStringList& caught()
    {
        static QStringList messages;
        return messages;
    }

private:
    // Debug messages are ignored and any other message that mentions "parse", in any letter case,
    // is kept; none is passed on to the earlier handler while the catcher is installed.
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && message.contains(QLatin1String("parse"), Qt::CaseInsensitive))
            caught() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

// A window holding one of each kind of control the skins style.
std::unique_ptr<QMainWindow> sampleWindow()
{
    // Every widget is parented through a layout, the group box or setCentralWidget, so deleting
    // the window through the unique_ptr deletes the whole tree.
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("Options"))->addAction(QStringLiteral("Standard"));
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    auto* group = new QGroupBox(QStringLiteral(" Pioche "));
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(new QLabel(QStringLiteral("Lettres à placer")));
    inGroup->addWidget(new QLineEdit(QStringLiteral("ABCDEFG")));
    inGroup->addWidget(new QPushButton(QStringLiteral("Effacer")));
    column->addWidget(group);
    auto* tabs = new QTabWidget;
    auto* list = new QTreeWidget;
    list->setHeaderLabels({QStringLiteral("Mot"), QStringLiteral("Pts")});
    tabs->addTab(list, QStringLiteral("7 lettres"));
    column->addWidget(tabs);
    window->setCentralWidget(central);
    window->statusBar()->showMessage(QStringLiteral("Chargement des mots terminé."));
    return window;
}

}  // namespace

class SkinTest : public QObject {
    Q_OBJECT

private slots:
    void brokenSkinTextIsRefusedWithItsReasonAndLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SkinProblem>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("detail");

        QTest::newRow("empty file") << QByteArray() << SkinProblem::NoHeader << 0 << "";
        // A file whose first line is not the [Skin] header is refused on that line, and the line
        // itself is quoted.
        QTest::newRow("a bare style sheet") << QByteArray("QWidget { color: red; }\n") << SkinProblem::NoHeader << 1
                                            << "QWidget { color: red; }";
        QTest::newRow("colours before the header")
            << skin(QByteArray(kColours) + "[Skin]\nFormat=1\n", "") << SkinProblem::NoHeader << 1 << "[Colours]";
        // A header with no Format key is reported at the header line with nothing to quote.
        QTest::newRow("no format") << skin("[Skin]\nDescription=x\n") << SkinProblem::UnsupportedFormat << 1 << "";
        QTest::newRow("format 2") << skin("[Skin]\nFormat=2\n") << SkinProblem::UnsupportedFormat << 2 << "2";
        QTest::newRow("unknown key of the header")
            << skin("[Skin]\nFormat=1\nFont=Arial\n") << SkinProblem::BadLine << 3 << "Font";
        QTest::newRow("unknown section") << skin("[Skin]\nFormat=1\n[Fonts]\n") << SkinProblem::BadLine << 3 << "[Fonts]";
        QTest::newRow("line without equals sign")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Accent #2255aa\n") << SkinProblem::BadLine << 16
            << "Accent #2255aa";
        QTest::newRow("colour named twice")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Accent=#000000\n") << SkinProblem::BadLine << 16
            << "Accent";
        QTest::newRow("colour name with a space")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Board Edge=#000000\n") << SkinProblem::BadLine << 16
            << "Board Edge";
        QTest::newRow("colour by name")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Tile=beige\n") << SkinProblem::BadColour << 16 << "beige";
        QTest::newRow("colour of three digits")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Tile=#fed\n") << SkinProblem::BadColour << 16 << "#fed";
        QTest::newRow("colour with a bad digit")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Tile=#ffeedg\n") << SkinProblem::BadColour << 16
            << "#ffeedg";
        QByteArray noAccent(kColours);
        noAccent.replace("Accent=#2255aa\n", "");
        QTest::newRow("a required colour missing")
            << skin("[Skin]\nFormat=1\n", noAccent) << SkinProblem::MissingColour << 15 << "Accent";
        QTest::newRow("no style section") << skin("[Skin]\nFormat=1\n", kColours, "") << SkinProblem::NoStyleSheet << 0 << "";
        QTest::newRow("empty style section") << skin("[Skin]\nFormat=1\n", kColours, "[Style]\n\n")
                                             << SkinProblem::NoStyleSheet << 17 << "";
        QTest::newRow("style of comments only") << skin("[Skin]\nFormat=1\n", kColours, "[Style]\n/* nothing */\n")
                                                << SkinProblem::NoStyleSheet << 17 << "";
        QTest::newRow("unknown colour in the sheet")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQLabel { color: @Text; }\nQWidget { color: @Txet; }\n")
            << SkinProblem::UnknownColour << 18 << "@Txet";
        QTest::newRow("a lone at sign")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { color: @; }\n") << SkinProblem::BadStyleSheet
            << 17 << "@";
        // An unclosed rule is reported at the line of its opening brace, not at the end of the
        // file.
        QTest::newRow("unclosed rule")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget {\n color: red;\n") << SkinProblem::BadStyleSheet
            << 17 << "{";
        QTest::newRow("closing brace without rule")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { color: red; }\n}\n")
            << SkinProblem::BadStyleSheet << 18 << "}";
        QTest::newRow("rule inside a rule")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { QLabel { color: red; } }\n")
            << SkinProblem::BadStyleSheet << 17 << "{";
        QTest::newRow("rule without selector")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\n{ color: red; }\n") << SkinProblem::BadStyleSheet << 17
            << "{";
        QTest::newRow("unclosed comment")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { color: red; }\n/* the end\n\n")
            << SkinProblem::BadStyleSheet << 18 << "/*";
        QTest::newRow("unclosed string")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { font-family: \"DejaVu Sans; }\n")
            << SkinProblem::BadStyleSheet << 17 << "\"";
        QTest::newRow("declaration without value")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget {\n color: ;\n}\n") << SkinProblem::BadStyleSheet
            << 18 << ";";
        QTest::newRow("declaration without colon")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { color red }\n") << SkinProblem::BadStyleSheet
            << 17 << "}";
        QTest::newRow("selector left without rule")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { color: red; }\nQLabel\n")
            << SkinProblem::BadStyleSheet << 18 << "QLabel";
        QTest::newRow("not UTF-8") << skin("[Skin]\nFormat=1\nDescription=Caf\xe9\n") << SkinProblem::NotText << 0 << "";
        // The explicit length of 21 (8 bytes for "[Style]\n", 12 for the rule line and 1 for the
        // NUL) keeps the trailing NUL, which a plain C string would drop.
        QTest::newRow("a NUL byte") << skin("[Skin]\nFormat=1\n", kColours, QByteArray("[Style]\nQWidget { }\n\0", 21))
                                    << SkinProblem::NotText << 0 << "";
    }

    void brokenSkinTextIsRefusedWithItsReasonAndLine()
    {
        // A skin file that cannot be understood is refused, naming the line at fault.
        QFETCH(QByteArray, bytes);
        QFETCH(SkinProblem, problem);
        QFETCH(int, line);
        QFETCH(QString, detail);
        const motrane::SkinParse parse = motrane::parseSkin(bytes);
        QCOMPARE(parse.problem, problem);
        QCOMPARE(parse.line, line);
        QCOMPARE(parse.detail, detail);
        // A refused parse must not hand back even a partial sheet.
        QVERIFY(parse.skin.styleSheet.isEmpty());
    }

    void soundSkinGivesItsSheetWithColoursReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("plain") << skin() << "QWidget { color: #000000; }\n";
        // The byte order mark is skipped and CRLF is accepted, yet the sheet keeps its \r\n line
        // ends untouched.
        QTest::newRow("CRLF line ends and a byte order mark")
            << QByteArray("\xef\xbb\xbf") + skin().replace("\n", "\r\n") << "QWidget { color: #000000; }\r\n";
        // Comment lines starting with # or ;, and blank lines, may come before and inside the
        // header.
        QTest::newRow("comments and blank lines in the header")
            << skin("# A test skin\n\n[Skin]\n; format first\nFormat=1\n") << "QWidget { color: #000000; }\n";
        // @ inside a comment or a quoted string is left as written, and a semicolon inside quotes
        // does not end the declaration.
        QTest::newRow("at signs in comments and strings stay")
            << skin("[Skin]\nFormat=1\n", kColours,
                    "[Style]\n/* mail @Nobody */ QLabel[text=\"@x\"] { color: @Accent; qproperty-text: 'a;b'; }\n")
            << "/* mail @Nobody */ QLabel[text=\"@x\"] { color: #2255aa; qproperty-text: 'a;b'; }\n";
        // An eight-digit colour with alpha is accepted, unlike the three-digit form refused above,
        // and a colour name beyond the required set can be used in the sheet.
        QTest::newRow("colour with alpha and a colour of its own")
            << skin("[Skin]\nFormat=1\n", QByteArray(kColours) + "Shade=#80102030\n",
                    "[Style]\nQFrame { background: @Shade; border: 1px solid @Window; }\n")
            << "QFrame { background: #80102030; border: 1px solid #eeeeee; }\n";
        // An empty rule and a final declaration without a semicolon are both valid.
        QTest::newRow("rule without declarations and a last one without semicolon")
            << skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { }\nQLabel { color: @Text }\n")
            << "QWidget { }\nQLabel { color: #000000 }\n";
    }

    void soundSkinGivesItsSheetWithColoursReplaced()
    {
        // Every @Name outside comments and strings becomes its colour; nothing else changes.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sheet);
        const motrane::SkinParse parse = motrane::parseSkin(bytes);
        // On failure the message shows the line and detail the parser gave.
        QVERIFY2(parse.ok(), qPrintable(QStringLiteral("line %1: %2").arg(parse.line).arg(parse.detail)));
        QCOMPARE(parse.skin.styleSheet, sheet);
    }

    // Besides the obvious roles, Accent maps to Highlight, AccentText to HighlightedText, Disabled
    // to the disabled Text colour, and an extra Link colour to the Link role.
    void skinColoursGoOnTheirPaletteRoles()
    {
        // The board and other painted controls read the skin through the palette: Highlight is the accent.
        const motrane::SkinParse parse =
            motrane::parseSkin(skin("[Skin]\nFormat=1\nDescription=Test\n", QByteArray(kColours) + "Link=#123456\n"));
        QVERIFY(parse.ok());
        QCOMPARE(parse.skin.description, QStringLiteral("Test"));
        const QPalette p = parse.skin.palette();
        QCOMPARE(p.color(QPalette::Window), QColor(0xee, 0xee, 0xee));
        QCOMPARE(p.color(QPalette::WindowText), QColor(0x11, 0x11, 0x11));
        QCOMPARE(p.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(p.color(QPalette::Highlight), QColor(0x22, 0x55, 0xaa));
        QCOMPARE(p.color(QPalette::HighlightedText), QColor(Qt::white));
        QCOMPARE(p.color(QPalette::ToolTipBase), QColor(0xff, 0xff, 0xe0));
        QCOMPARE(p.color(QPalette::Link), QColor(0x12, 0x34, 0x56));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), QColor(0x88, 0x88, 0x88));
    }

    // Each setup value names how the test builds Casse.skn in a fresh folder; "none" builds
    // nothing, so the file is missing.
    void unreadableSkinFileIsRefused_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<SkinProblem>("problem");
        QTest::newRow("no such file") << "none" << SkinProblem::Missing;
        QTest::newRow("a folder") << "folder" << SkinProblem::Unreadable;
        QTest::newRow("a pipe, never waited on") << "fifo" << SkinProblem::Unreadable;
        QTest::newRow("over one megabyte") << "large" << SkinProblem::TooLarge;
    }

    void unreadableSkinFileIsRefused()
    {
        // Reading a skin never blocks, never reads without bound, and says why it gave up.
        QFETCH(QString, setup);
        QFETCH(SkinProblem, problem);
        // The temporary folder and everything made in it are removed when the test ends.
        QTemporaryDir folder;
        // SkinStyle finds a skin by its name plus .skn, so load("Casse") below reads this path.
        const QString path = folder.filePath(QStringLiteral("Casse.skn"));
        if (setup == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Casse.skn")));
        } else if (setup == QLatin1String("fifo")) {
            // No one ever writes to the pipe, so a load that opened and read it in blocking mode
            // would hang; the row expects Unreadable instead.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (setup == QLatin1String("large")) {
            // The QFile closes, and so flushes, when this block ends, before SkinStyle reads the
            // file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A sound skin followed by 1 MiB of spaces is over the limit, so size is the only
            // reason it can be refused.
            QByteArray big = skin();
            big += QByteArray(1024 * 1024, ' ');
            file.write(big);
        }
        const motrane::SkinStyle skins(folder.path());
        QCOMPARE(skins.load(QStringLiteral("Casse")).problem, problem);
    }

    void refusedSkinLeavesTheLookAsItWas()
    {
        // Applying a broken skin changes neither the style sheet nor the palette in force.
        QTemporaryDir folder;
        // Each file is closed right after writing, so its bytes are on disk before SkinStyle lists
        // and reads them.
        QFile good(folder.filePath(QStringLiteral("Bon.skn")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(skin());
        good.close();
        QFile bad(folder.filePath(QStringLiteral("Casse.skn")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // @Nothing is not a colour of the skin, so applying it must fail with UnknownColour.
        bad.write(skin("[Skin]\nFormat=1\n", kColours, "[Style]\nQWidget { color: @Nothing; }\n"));
        bad.close();

        const motrane::SkinStyle skins(folder.path());
        // Names are listed without the .skn extension, in this order.
        QCOMPARE(skins.available(), QStringList({QStringLiteral("Bon"), QStringLiteral("Casse")}));
        QVERIFY(skins.apply(QStringLiteral("Bon")).ok());
        // The sheet and accent in force after the sound skin are what the refused skin must leave
        // as they are.
        const QString sheet = qApp->styleSheet();
        const QColor accent = QApplication::palette().color(QPalette::Highlight);
        QCOMPARE(accent, QColor(0x22, 0x55, 0xaa));
        QCOMPARE(skins.apply(QStringLiteral("Casse")).problem, SkinProblem::UnknownColour);
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), accent);
    }

    void problemTextNamesSkinReasonAndLineInEachLanguage_data()
    {
        QTest::addColumn<motrane::Language>("language");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("expected");
        using motrane::Language;
        QTest::newRow("french, colour") << Language::French << int(SkinProblem::UnknownColour) << 18 << "@Txet"
                                        << "Thème \"Casse\" non appliqué (couleur inconnue: @Txet, ligne 18): "
                                           "le thème en cours est conservé.";
        QTest::newRow("english, colour") << Language::English << int(SkinProblem::UnknownColour) << 18 << "@Txet"
                                         << "Skin \"Casse\" not applied (unknown colour: @Txet, line 18): "
                                            "the current skin is kept.";
        QTest::newRow("french, file") << Language::French << int(SkinProblem::Missing) << 0 << ""
                                      << "Thème \"Casse\" non appliqué (fichier introuvable): le thème en cours est conservé.";
        QTest::newRow("english, sheet") << Language::English << int(SkinProblem::BadStyleSheet) << 4 << "{"
                                        << "Skin \"Casse\" not applied (malformed style sheet: {, line 4): "
                                           "the current skin is kept.";
        // With no interface language the text is empty.
        QTest::newRow("no language") << Language::None << int(SkinProblem::Missing) << 0 << "" << "";
    }

    void problemTextNamesSkinReasonAndLineInEachLanguage()
    {
        // The status text of a refused skin, in the interface language.
        QFETCH(motrane::Language, language);
        QFETCH(int, problem);
        QFETCH(int, line);
        QFETCH(QString, detail);
        QFETCH(QString, expected);
        // Aggregate initialisation in the order problem, line, detail, skin; the skin is left
        // empty since only the text is under test.
        const motrane::SkinParse parse{SkinProblem(problem), line, detail, {}};
        QCOMPARE(motrane::SkinStyle::problemText(parse, QStringLiteral("Casse"), language), expected);
    }

    void everyProblemHasATextInBothLanguages()
    {
        // No refusal may reach the status bar as an empty reason.
        for (int p = int(SkinProblem::Missing); p <= int(SkinProblem::BadStyleSheet); ++p) {
            const motrane::SkinParse parse{SkinProblem(p), 0, {}, {}};
            for (motrane::Language language : {motrane::Language::French, motrane::Language::English}) {
                const QString text = motrane::SkinStyle::problemText(parse, QStringLiteral("X"), language);
                // An empty reason would show up as "()" in the text.
                QVERIFY2(!text.contains(QStringLiteral("()")), qPrintable(text));
            }
        }
    }

    void bundledSkinIsSoundLegibleAndUnderstoodByQt_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from the skins actually in the source tree, so a newly added skin is
        // tested without editing this list.
        const QStringList names = motrane::SkinStyle(bundledSkins()).available();
        QVERIFY(names.size() >= 4);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void bundledSkinIsSoundLegibleAndUnderstoodByQt()
    {
        // Every skin we ship parses, its text colours stand out from their backgrounds (4.5:1 at
        // least), and Qt's own style sheet parser takes it without a warning on a sample window.
        QFETCH(QString, name);
        const motrane::SkinParse parse = motrane::SkinStyle(bundledSkins()).load(name);
        QVERIFY2(parse.ok(), qPrintable(QStringLiteral("line %1: %2").arg(parse.line).arg(parse.detail)));
        const auto& c = parse.skin.colours;
        // Each pair is an ink colour and the background it is drawn on.
        const std::pair<const char*, const char*> pairs[] = {{"WindowText", "Window"}, {"Text", "Base"},
                                                             {"Text", "AlternateBase"}, {"ButtonText", "Button"},
                                                             {"AccentText", "Accent"}, {"ToolTipText", "ToolTipBase"}};
        for (const auto& [ink, paper] : pairs) {
            const double ratio = contrast(c.value(QLatin1String(ink)), c.value(QLatin1String(paper)));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(ink, paper).arg(ratio)));
        }

        // The catcher is set up before the skin is installed, so warnings raised while widgets
        // take the sheet are caught.
        WarningCatcher warnings;
        auto window = sampleWindow();
        motrane::SkinStyle::install(parse.skin);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Grabbing paints the window, making Qt apply the sheet to every widget; this is when
        // parse warnings appear.
        window->grab();
        QVERIFY2(warnings.caught().isEmpty(), qPrintable(warnings.caught().join(QLatin1Char('\n'))));
        // Clearing the application sheet leaves the next row or test unstyled.
        qApp->setStyleSheet(QString());
    }

    void qtParserComplaintIsCaught()
    {
        // Guards the check above: a sheet Qt's parser rejects does raise a caught warning.
        WarningCatcher warnings;
        auto window = sampleWindow();
        // ":::hover" is not a valid pseudo-state selector, so Qt's parser complains about it.
        qApp->setStyleSheet(QStringLiteral("QWidget:::hover { color: red; }"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->grab();
        // The sheet is cleared before the check, so a failing check does not leave it installed
        // for the tests that follow.
        qApp->setStyleSheet(QString());
        QVERIFY(!warnings.caught().isEmpty());
    }

    void skinRestylesEveryWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : motrane::SkinStyle(bundledSkins()).available())
            QTest::newRow(qPrintable(name)) << name;
    }

    void skinRestylesEveryWindow()
    {
        // One skin paints the background of every window: the main window, the solver, the web
        // page and download windows, the about box and a message box.
        QFETCH(QString, name);
        const motrane::SkinParse parse = motrane::SkinStyle(bundledSkins()).load(name);
        QVERIFY(parse.ok());
        motrane::SkinStyle::install(parse.skin);
        const QColor window = parse.skin.colours.value(QStringLiteral("Window"));

        motrane::DialogMessageBoxes messages;
        // No window is shown: each one is polished and laid out below, then rendered offscreen by
        // grab.
        TfMain main({QString(), &messages});
        TFormSoluce solver;
        TFormOrder web;
        QNetworkAccessManager network;
        TFormTele download(&network, {});
        TFormAbout about;
        about.FormShow();
        QMessageBox box(QMessageBox::Question, QStringLiteral("Partie non sauvegardée"),
                        QStringLiteral("Voulez-vous sauvegarder la partie en cours?"), QMessageBox::Yes | QMessageBox::No);
        // Polishing applies the style sheet and activating the layout gives children their
        // geometry, both needed before pixels are read.
        for (QWidget* w : std::initializer_list<QWidget*>{&main, &solver, &web, &download, &about, &box}) {
            w->ensurePolished();
            if (w->layout())
                w->layout()->activate();
        }
        const QColor base = parse.skin.colours.value(QStringLiteral("Base"));
        struct Spot {
            QWidget* window;
            QPoint at;
            QColor expected;
        };
        // A point 2 pixels inside the top left corner falls on the window's own background; for
        // the main window it is taken inside the central widget, so the menu bar is not sampled.
        const Spot spots[] = {
            {&main, main.centralWidget()->mapTo(&main, QPoint(2, 2)), window},
            {&solver, QPoint(2, 2), window},
            {&download, QPoint(2, 2), window},
            {&about, QPoint(2, 2), window},
            {&box, QPoint(2, 2), window},
            {&web, web.bsSkinPanel1->mapTo(&web, web.bsSkinPanel1->rect().center()), base},
        };
        for (const Spot& spot : spots) {
            spot.window->ensurePolished();
            const QColor seen = spot.window->grab().toImage().pixelColor(spot.at);
            QVERIFY2(seen == spot.expected, qPrintable(QStringLiteral("%1 at %2,%3: %4 instead of %5")
                                                           .arg(spot.window->metaObject()->className())
                                                           .arg(spot.at.x())
                                                           .arg(spot.at.y())
                                                           .arg(seen.name(), spot.expected.name())));
        }
        qApp->setStyleSheet(QString());
    }

    void progressBarsTakeTheSkin_data() { skinRestylesEveryWindow_data(); }

    void progressBarsTakeTheSkin()
    {
        // Every progress bar of the program (the solver's search, the web page's load, the
        // download gauge) is drawn by the skin: its empty part in the skin's Base colour, its
        // done part in the colour of the skin's chunk rule, never the platform's own look.
        QFETCH(QString, name);
        const motrane::SkinParse parse = motrane::SkinStyle(bundledSkins()).load(name);
        QVERIFY(parse.ok());
        // The match runs on the sheet with every @Name already replaced, so a chunk rule written
        // with a colour name is found as a hex value; [^}]* keeps the search inside one rule.
        const QRegularExpression chunkRule(QStringLiteral("QProgressBar::chunk\\s*\\{[^}]*background:\\s*(#[0-9a-fA-F]{6})"));
        const QRegularExpressionMatch chunk = chunkRule.match(parse.skin.styleSheet);
        QVERIFY2(chunk.hasMatch(), "the skin has no colour for the done part of a progress bar");
        const QColor done(chunk.captured(1));
        const QColor empty = parse.skin.colours.value(QStringLiteral("Base"));
        // If the two colours were equal, the samples below could not tell the done part from the
        // empty one.
        QVERIFY(done != empty);
        motrane::SkinStyle::install(parse.skin);

        TFormSoluce solver;
        TFormOrder web;
        QNetworkAccessManager network;
        TFormTele download(&network, {});
        QList<QProgressBar*> bars;
        for (QWidget* w : std::initializer_list<QWidget*>{&solver, &web, &download})
            bars << w->findChildren<QProgressBar*>();
        // The three windows hold exactly one progress bar each.
        QCOMPARE(bars.size(), 3);
        for (QProgressBar* bar : bars) {
            // At 50%, a sample one fifth of the way across lies in the done part and one at four
            // fifths in the empty part; for a bar 200 pixels wide these are x = 40 and x = 160,
            // either side of 100.
            bar->setRange(0, 100);
            bar->setValue(50);
            const QImage picture = bar->grab().toImage();
            const int middle = picture.height() / 2;
            const QColor left = picture.pixelColor(picture.width() / 5, middle);
            const QColor right = picture.pixelColor(picture.width() * 4 / 5, middle);
            QVERIFY2(left == done, qPrintable(bar->objectName() + ": done part " + left.name()));
            QVERIFY2(right == empty, qPrintable(bar->objectName() + ": empty part " + right.name()));
        }
        qApp->setStyleSheet(QString());
    }

    void verdictAndArrowsStandOutInEverySkin_data() { skinRestylesEveryWindow_data(); }

    void verdictAndArrowsStandOutInEverySkin()
    {
        // The word check's verdict, green or red, and the up-down arrows must read on every skin's
        // background: 4.5:1 at least, measured on what is drawn. Green on the black of Contraste
        // and Nuit fell short of it, and so did red on the light skins.
        QFETCH(QString, name);
        const motrane::SkinParse parse = motrane::SkinStyle(bundledSkins()).load(name);
        QVERIFY(parse.ok());
        motrane::SkinStyle::install(parse.skin);

        motrane::WordLists lists;
        // Only "ZEBU" is in the list, so checking it and "ZEBI" yields both verdicts.
        lists.append(4, "ZEBU");
        // Every length from kMinWordLength to kMaxWordLength is finished, not only length 4.
        for (int length = motrane::kMinWordLength; length <= motrane::kMaxWordLength; ++length)
            lists.finishLength(length);
        QWidget window;
        window.setObjectName(QStringLiteral("ClientArea"));
        // The key callback does nothing; only the drawing is under test.
        motrane::LetterEditKeys keys([](QLineEdit*) {});
        motrane::WordCheckGroup check(&window, keys);
        check.setGeometry(6, 6, 401, check.height());
        check.setWordLists(&lists);
        check.setLanguage(motrane::Language::French);
        QLineEdit* number = motrane::makeNumberEdit(&window, "edMotsDe", {20, 140, 30, 22}, 7);
        motrane::UpDown* upDown = motrane::makeUpDownBeside(number, "UpDown_long", 2, 15, 7);
        window.resize(420, 180);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const char* word : {"ZEBU", "ZEBI"}) {
            check.Edit9->setText(QString::fromLatin1(word));
            check.btnVerifierClick();
            // Pending events are processed so the label shows the new verdict before it is
            // grabbed.
            QCoreApplication::processEvents();
            // Seen where it is drawn: over the group's background.
            const QImage picture = check.grab(check.Label6->geometry()).toImage();
            // The width is cut to the text's advance plus 4 pixels, no wider than the label, so
            // only where the text is drawn is measured.
            const QRect text(0, 0, std::min(picture.width(), check.Label6->fontMetrics().horizontalAdvance(check.Label6->text()) + 4), picture.height());
            const double ratio = inkContrast(picture, text);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 verdict: %2").arg(QLatin1String(word)).arg(ratio)));
        }
        const QImage arrows = window.grab(upDown->geometry()).toImage();
        // Setting MOTRANE_SAVE_ARROWS saves the arrows enlarged eight times, for inspecting by
        // eye.
        if (!qEnvironmentVariableIsEmpty("MOTRANE_SAVE_ARROWS"))
            arrows.scaled(arrows.size() * 8).save(QStringLiteral("/tmp/arrows-%1.png").arg(name));
        // One half holds each arrow; for an odd height the lower half takes the extra row, so a
        // height of 21 splits into 10 and 11.
        for (const QRect& half : {QRect(0, 0, arrows.width(), arrows.height() / 2),
                                  QRect(0, arrows.height() / 2, arrows.width(), arrows.height() - arrows.height() / 2)}) {
            // Each half is shrunk by 2 pixels on every side, so its edges are left out of the
            // measurement.
            const double ratio = inkContrast(arrows, half.adjusted(2, 2, -2, -2));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("arrow: %1").arg(ratio)));
        }
        qApp->setStyleSheet(QString());
    }

    void bundledSkinsGiveTheFourLooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("look");
        QTest::newRow("the default is light") << "Cooller" << "light";
        QTest::newRow("a dark one") << "Nuit" << "dark";
        QTest::newRow("a high contrast one") << "Contraste" << "contrast";
        QTest::newRow("a warm board game one") << "Bois" << "warm";
    }

    void bundledSkinsGiveTheFourLooks()
    {
        // The shipped skins differ in character, not only in name.
        QFETCH(QString, name);
        QFETCH(QString, look);
        const motrane::SkinParse parse = motrane::SkinStyle(bundledSkins()).load(name);
        QVERIFY(parse.ok());
        const QColor window = parse.skin.colours.value(QStringLiteral("Window"));
        const QColor text = parse.skin.colours.value(QStringLiteral("WindowText"));
        if (look == QLatin1String("light")) {
            // A light window has a relative luminance above 0.7, near white.
            QVERIFY(luminance(window) > 0.7);
        } else if (look == QLatin1String("dark")) {
            // A dark skin needs both a nearly black window and bright text.
            QVERIFY(luminance(window) < 0.05);
            QVERIFY(luminance(text) > 0.5);
        } else if (look == QLatin1String("contrast")) {
            // High contrast asks 12:1 for every ink on the window, including a Caption colour this
            // skin must define.
            for (const char* ink : {"WindowText", "Text", "ButtonText", "Caption"})
                QVERIFY2(contrast(parse.skin.colours.value(QLatin1String(ink)), window) >= 12, ink);
        } else {
            // hsvHue gives -1 for a grey, which fails the range, so a warm skin needs a tinted
            // window with a hue between 20 and 50 degrees and some saturation.
            const int hue = window.hsvHue();
            QVERIFY2(hue >= 20 && hue <= 50 && window.hsvSaturationF() > 0.15, qPrintable(window.name()));
        }
    }
};

// The test class is declared in this source file, so its moc output must be included here for
// Q_OBJECT to link; QTEST_MAIN creates the application and runs every private slot in order.
QTEST_MAIN(SkinTest)
#include "SkinTest.moc"
