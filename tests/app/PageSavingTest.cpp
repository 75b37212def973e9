// Keeping the definition page shown in a file: the page's source written whole or not at all, and
// what the player is told when it cannot be.
#include <memory>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "FakeBrowser.h"
#include "ProgramFolder.h"
#include "RecordingMessageBoxes.h"
#include "TinyDisk.h"
#include "WindowTestSupport.h"
#include "app/Motrane_main.h"
#include "online/Motrane_mail.h"

namespace {

// The main window on a throw-away installation, its web page window's browsers doubles; the
// definition of ZEBU shown, its page's source `source`.
struct Program {
    ProgramFolder folder;
    RecordingMessageBoxes boxes;
    std::vector<FakeBrowser*> browsers;
    std::unique_ptr<TfMain> window;

    explicit Program(const QByteArray& langue = "francais", const QByteArray& dicoref = "ODS")
    {
        folder.write("Motrane_Conf.ini", configText(langue.constData(), dicoref.constData()));
        MainWindowServices services{folder.path(), &boxes};
        services.makeBrowser = [this](QWidget* parent) {
            browsers.push_back(new FakeBrowser(parent));
            return browsers.back();
        };
        window = std::make_unique<TfMain>(services);
        window->FormCreate();
        window->mot = QStringLiteral("ZEBU");
        window->Definitiondumot1Click();
    }
    FakeBrowser* definitionPage() const { return browsers.empty() ? nullptr : browsers.front(); }
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class PageSavingTest : public QObject {
    Q_OBJECT

private slots:
    void savingKeepsThePageSourceInTheChosenFile_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QByteArray>("dicoref");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::newRow("french") << QByteArray("francais") << QByteArray("ODS") << "Enregistrer la page"
                                << "Pages web (*.html *.htm)";
        QTest::newRow("english") << QByteArray("anglais") << QByteArray("SOW") << "Save the page"
                                 << "Web pages (*.html *.htm)";
    }

    void savingKeepsThePageSourceInTheChosenFile()
    {
        // The save button of the web page window asks where, proposing the word's name, and writes
        // the page's source there in UTF-8; a file already there is replaced once the player says
        // so, and "No" goes back to the dialog.
        QFETCH(QByteArray, langue);
        QFETCH(QByteArray, dicoref);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        Program p(langue, dicoref);
        QVERIFY(p.definitionPage());
        p.definitionPage()->source = QString::fromUtf8("<html><body>Zébu : bovidé d'Asie</body></html>");
        const QString target = p.folder.file("zebu.html");
        p.folder.write("zebu.html", "an older page, longer than the new one by far, far, far, far, far");
        p.boxes.saveAs = target;
        p.boxes.answers = {false, true};
        QTest::mouseClick(p.window->FormOrder->BtnEnregistrerPage, Qt::LeftButton);
        QCOMPARE(p.boxes.boxes.size(), std::size_t(4));  // dialog, question (No), dialog, question (Yes)
        QCOMPARE(p.boxes.boxes.front().title, title);
        QCOMPARE(p.boxes.boxes.front().text, QStringLiteral("ZEBU.html"));  // the name proposed
        QCOMPARE(p.boxes.boxes[2].text, QStringLiteral("zebu.html"));        // the dialog again, where it was left
        QCOMPARE(p.boxes.folders.back(), QDir(p.folder.path()).absolutePath());
        QVERIFY(p.boxes.boxes[3].text.contains(QStringLiteral("zebu.html")));
        QCOMPARE(p.boxes.lastFilter, filter);
        QCOMPARE(contents(target), p.definitionPage()->source.toUtf8());
        QVERIFY(!p.window->erreur);
        QCOMPARE(QDir(p.folder.path()).entryList({"*.html*"}, QDir::Files | QDir::Hidden), QStringList{"zebu.html"});
    }

    void cancellingTheDialogSavesNothing()
    {
        Program p;
        p.boxes.saveAs.clear();
        QTest::mouseClick(p.window->FormOrder->BtnEnregistrerPage, Qt::LeftButton);
        QCOMPARE(p.boxes.boxes.size(), std::size_t(1));
        QCOMPARE(QDir(p.folder.path()).entryList({"*.html*"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    void aFileThatCannotBeMadeSetsErreurAndTheSaveSaysSo_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QString>("message");
        QTest::newRow("french") << QByteArray("francais") << QString::fromUtf8("Le fichier « %1 » ne peut pas être créé.");
        QTest::newRow("english") << QByteArray("anglais") << QString("The file \"%1\" cannot be created.");
    }

    void aFileThatCannotBeMadeSetsErreurAndTheSaveSaysSo()
    {
        // SaveHTMLSourceToFile only sets erreur when it cannot make the file; the player's save
        // then says so in the interface language.
        QFETCH(QByteArray, langue);
        QFETCH(QString, message);
        Program p(langue, langue == "francais" ? "ODS" : "SOW");
        const QString target = p.folder.file("missing folder/zebu.html");
        p.window->SaveHTMLSourceToFile(target, p.definitionPage());
        QVERIFY(p.window->erreur);
        QVERIFY(p.boxes.boxes.empty());
        p.boxes.saveAs = target;
        QTest::mouseClick(p.window->FormOrder->BtnEnregistrerPage, Qt::LeftButton);
        QCOMPARE(p.boxes.boxes.size(), std::size_t(2));
        QCOMPARE(p.boxes.boxes.back().title, QString(langue == "francais" ? "Erreur" : "Error"));
        QCOMPARE(p.boxes.boxes.back().text, message.arg(target));
        QVERIFY(!QFile::exists(target));
        // A file that can be made clears erreur again.
        p.window->SaveHTMLSourceToFile(p.folder.file("zebu.html"), p.definitionPage());
        QVERIFY(!p.window->erreur);
    }

    void aSourceThatCannotBeWrittenLeavesTheFileAndSaysSo_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QString>("message");
        QTest::newRow("french") << QByteArray("francais") << QString::fromUtf8("La page internet ne peut être téléchargée");
        QTest::newRow("english") << QByteArray("anglais") << QString("Impossible to download internet page");
    }

    void aSourceThatCannotBeWrittenLeavesTheFileAndSaysSo()
    {
        // On a full disk the source cannot be written: a plain box titled "Error" says so in the
        // interface language, and the file already there is left as it was.
        QFETCH(QByteArray, langue);
        QFETCH(QString, message);
        Program p(langue, langue == "francais" ? "ODS" : "SOW");
        const QString folder = p.folder.file("disk");
        QVERIFY(QDir().mkpath(folder));
        motrane::test::TinyDisk disk(folder.toStdString(), 64 * 1024);
        if (!disk.mounted())
            QSKIP(disk.reason().c_str());
        const QString target = folder + QStringLiteral("/zebu.html");
        p.folder.write("disk/zebu.html", "the page saved before");
        p.definitionPage()->source = QString(200 * 1024, QLatin1Char('z'));
        p.window->SaveHTMLSourceToFile(target, p.definitionPage());
        QVERIFY(!p.window->erreur);
        QCOMPARE(p.boxes.boxes.size(), std::size_t(1));
        QCOMPARE(p.boxes.boxes.front().title, QStringLiteral("Error"));
        QCOMPARE(p.boxes.boxes.front().text, message);
        QCOMPARE(p.boxes.boxes.front().look, motrane::MessageBoxes::Look::Plain);
        QCOMPARE(contents(target), QByteArray("the page saved before"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"zebu.html"});
    }

    void withoutABrowserTheFileIsLeftAlone()
    {
        // No browser, no source: nothing is written and nothing is said.
        Program p;
        p.folder.write("zebu.html", "kept");
        p.window->SaveHTMLSourceToFile(p.folder.file("zebu.html"), nullptr);
        QVERIFY(!p.window->erreur);
        QVERIFY(p.boxes.boxes.empty());
        QCOMPARE(contents(p.folder.file("zebu.html")), QByteArray("kept"));
    }
};

QTEST_MAIN(PageSavingTest)
#include "PageSavingTest.moc"
