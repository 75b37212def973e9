/*
 * Checks the pure progress arithmetic of downloadFigures and the label formatting of
 * downloadTexts, which builds on it. The figures come from bytes received, bytes announced and
 * milliseconds elapsed. The texts then turn those figures into three labels in a given interface
 * language and locale. Parts that cannot be known yet stay unset; the tables write them as -1 or
 * as an empty string.
 */
#include <QLocale>
#include <QTest>

#include "online/DownloadProgress.h"

using motrane::Language;

// Registering Language as a metatype lets it be a column in the labels table.
Q_DECLARE_METATYPE(motrane::Language)

class DownloadProgressTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void labels_data();
    void labels();
};

void DownloadProgressTest::figures_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("sizeShown");
    QTest::addColumn<qint64>("kbDone");
    QTest::addColumn<qint64>("kbMax");
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<qint64>("remaining");  // -1: no estimate
    QTest::addColumn<qint64>("elapsed");
    // 2929 * 100 / 5859 = 49, 2929 / 10 = 292, (5859 - 2929) / 292 = 10.
    QTest::newRow("half of six million after 10 s") << 3000000LL << 6000000LL << 10000LL << true << 2929LL << 5859LL
                                                     << 49LL << 292LL << 10LL << 10LL;
    // 10999 ms truncates to 10 s, so every figure matches the 10000 ms row.
    QTest::newRow("partial seconds truncate") << 3000000LL << 6000000LL << 10999LL << true << 2929LL << 5859LL
                                              << 49LL << 292LL << 10LL << 10LL;
    // Under a second nothing is computed, sizeShown is false and elapsed reads 0, even though the
    // size is known.
    QTest::newRow("under a second") << 3000000LL << 6000000LL << 999LL << false << 0LL << 0LL << 0LL << 0LL << -1LL << 0LL;
    // An announced size of -1 means unknown: the size figures stay zero but elapsed still counts
    // 10 s.
    QTest::newRow("size not announced") << 3000000LL << -1LL << 10000LL << false << 0LL << 0LL << 0LL << 0LL << -1LL << 10LL;
    // 5000 bytes is 4 KiB, and 4 / 10 gives a rate of 0, so no remaining time is estimated. The
    // percentage 4 * 100 / 5859 is also 0.
    QTest::newRow("under a KiB per second") << 5000LL << 6000000LL << 10000LL << true << 4LL << 5859LL << 0LL << 0LL
                                            << -1LL << 10LL;
    // Both KiB figures truncate to 0, yet the percentage reads 50. In the first row, by contrast,
    // 49 matches the KiB ratio rather than the byte ratio of 50.
    QTest::newRow("announced under a KiB") << 256LL << 512LL << 1000LL << true << 0LL << 0LL << 50LL << 0LL << -1LL << 1LL;
    // Over an hour the seconds keep counting: 1 h 02 min 05 s is 3725 s.
    QTest::newRow("over an hour") << 372500LL * 1024 << 745000LL * 1024 << 3725000LL << true << 372500LL << 745000LL
                                  << 50LL << 100LL << 3725LL << 3725LL;
    // At completion 5859 / 20 gives a rate of 292 and nothing remains, so the estimate is 0 rather
    // than absent.
    QTest::newRow("complete") << 6000000LL << 6000000LL << 20000LL << true << 5859LL << 5859LL << 100LL << 292LL
                              << 0LL << 20LL;
}

void DownloadProgressTest::figures()
{
    // The progress arithmetic: KiB, percentage, rate and remaining time by truncating division,
    // computed once a second has passed and the size is announced.
    QFETCH(qint64, received);
    QFETCH(qint64, announced);
    QFETCH(qint64, elapsedMs);
    const motrane::DownloadFigures f = motrane::downloadFigures(received, announced, elapsedMs);
    QTEST(f.sizeShown, "sizeShown");
    QTEST(qint64(f.kbDone), "kbDone");
    QTEST(qint64(f.kbMax), "kbMax");
    QTEST(qint64(f.percent), "percent");
    QTEST(qint64(f.rate), "rate");
    // value_or(-1) turns a missing estimate into the table's -1.
    QTEST(qint64(f.remainingSeconds.value_or(-1)), "remaining");
    QTEST(qint64(f.elapsedSeconds), "elapsed");
}

void DownloadProgressTest::labels_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("size");       // empty: the label keeps its text
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("remaining");  // empty: the label keeps its text
    // The locale sets the decimal separator and digit grouping: a comma for French, a point and
    // thousands commas for English.
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const Language F = Language::French;
    const Language E = Language::English;
    // 2929 KiB / 1024 is 2.86 MiB and 5859 / 1024 is 5.72, shown with two decimals.
    QTest::newRow("fr half after 10 s") << 3000000LL << 6000000LL << 10000LL << F << fr
        << QString::fromUtf8("Quantité téléchargée: 2,86 Mo / 5,72 Mo (49%) à 292 Ko/s")
        << QString::fromUtf8("Temps écoulé: 10 s") << QString::fromUtf8("Temps restant estimé: 10 s");
    QTest::newRow("en half after 10 s") << 3000000LL << 6000000LL << 10000LL << E << en
        << "Quantity downloaded: 2.86 MB / 5.72 MB (49%) at 292 KB/s" << "Elapsed time: 10 s"
        << "Estimated remaining time: 10 s";
    // 1000 KiB in 10 s is 100 KiB/s; 6500 KiB more take 65 s, 700 KiB more 7 s.
    QTest::newRow("65 s remaining") << 1024000LL << 7680000LL << 10000LL << F << fr
        << QString::fromUtf8("Quantité téléchargée: 0,98 Mo / 7,32 Mo (13%) à 100 Ko/s")
        << QString::fromUtf8("Temps écoulé: 10 s") << QString::fromUtf8("Temps restant estimé: 01 min 05 s");
    // 1700 KiB announced leaves 700 KiB at 100 KiB/s, which is 7 s. Under a minute the minutes are
    // left out and the seconds keep two digits.
    QTest::newRow("7 s remaining") << 1024000LL << 1740800LL << 10000LL << F << fr
        << QString::fromUtf8("Quantité téléchargée: 0,98 Mo / 1,66 Mo (58%) à 100 Ko/s")
        << QString::fromUtf8("Temps écoulé: 10 s") << QString::fromUtf8("Temps restant estimé: 07 s");
    QTest::newRow("2 min 5 s elapsed") << 12800000LL << 25600000LL << 125000LL << F << fr
        << QString::fromUtf8("Quantité téléchargée: 12,21 Mo / 24,41 Mo (50%) à 100 Ko/s")
        << QString::fromUtf8("Temps écoulé: 02 min 05 s") << QString::fromUtf8("Temps restant estimé: 02 min 05 s");
    // Elapsed time over an hour shows hours, while the remaining estimate is written in minutes,
    // 62 min 05 s.
    QTest::newRow("1 h 2 min 5 s elapsed") << 381440000LL << 762880000LL << 3725000LL << F << fr
        << QString::fromUtf8("Quantité téléchargée: 363,77 Mo / 727,54 Mo (50%) à 100 Ko/s")
        << QString::fromUtf8("Temps écoulé: 1 h 02 min 05 s") << QString::fromUtf8("Temps restant estimé: 62 min 05 s");
    // 3000000000 bytes is 2929687 KiB, or 2861.02 MiB, which English groups as 2,861.02. The rate
    // of 14648 is printed without grouping.
    QTest::newRow("en thousands grouped") << 1500000000LL << 3000000000LL << 100000LL << E << en
        << "Quantity downloaded: 1,430.51 MB / 2,861.02 MB (49%) at 14648 KB/s" << "Elapsed time: 01 min 40 s"
        << "Estimated remaining time: 01 min 40 s";
    // In the first second only the elapsed label changes, reading 00 s.
    QTest::newRow("first second") << 3000000LL << 6000000LL << 500LL << F << fr << ""
        << QString::fromUtf8("Temps écoulé: 00 s") << "";
    QTest::newRow("size not announced") << 3000000LL << -1LL << 9000LL << E << en << "" << "Elapsed time: 09 s" << "";
    // With under a KiB the size label still appears, as 0.00 MB and 50%, but with no estimate.
    QTest::newRow("announced under a KiB") << 256LL << 512LL << 2000LL << E << en
        << "Quantity downloaded: 0.00 MB / 0.00 MB (50%) at 0 KB/s" << "Elapsed time: 02 s" << "";
}

void DownloadProgressTest::labels()
{
    // The three labels, in the interface language, sizes with the locale's separators.
    QFETCH(qint64, received);
    QFETCH(qint64, announced);
    QFETCH(qint64, elapsedMs);
    QFETCH(Language, language);
    QFETCH(QLocale, locale);
    const motrane::DownloadTexts texts = motrane::downloadTexts(motrane::downloadFigures(received, announced, elapsedMs),
                                                                received, announced, language, locale);
    QTEST(texts.size.value_or(QString()), "size");
    QTEST(texts.elapsed.value_or(QString()), "elapsed");
    QTEST(texts.remaining.value_or(QString()), "remaining");

    // With no interface language, no label text is produced at all.
    const motrane::DownloadTexts none = motrane::downloadTexts(motrane::downloadFigures(received, announced, elapsedMs),
                                                               received, announced, Language::None, locale);
    QVERIFY(!none.size && !none.elapsed && !none.remaining);
}

// No widget is needed, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(DownloadProgressTest)
#include "DownloadProgressTest.moc"
