/*
 * Checks the fixed table of definition sites for each interface language and how SiteAddresses
 * resolves each site's configurable address. Data-driven slots pair a `_data` table with a slot
 * that fetches one row at a time. The `section` helper stands in for a settings section, so each
 * test decides exactly which keys exist. The address tests cover the defaults, overrides that are
 * accepted or refused, and the maker's two pages, which are built on the maker's base address.
 */
#include <optional>
#include <string>

#include <QMap>
#include <QTest>

#include "online/DefinitionSites.h"
#include "online/SiteAddresses.h"

using motrane::Language;
using motrane::SiteAddresses;

// Registering Language as a metatype lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(motrane::Language)

namespace {

// A settings section holding `values` and nothing else.
motrane::SettingReader section(const QMap<QString, QString>& values)
{
    // The lambda captures the map by value, so the returned reader keeps its own copy after the
    // caller's map is gone.
    return [values](const std::string& key) -> std::optional<std::string> {
        const auto found = values.find(QString::fromStdString(key));
        // A missing key gives nullopt, meaning "no setting". This differs from a key present with
        // an empty value, which the "empty" row checks separately.
        if (found == values.end())
            return std::nullopt;
        return found->toStdString();
    };
}

}  // namespace

class DefinitionSitesTest : public QObject {
    Q_OBJECT

private slots:
    void siteTable_data();
    void siteTable();
    void sixSitesPerLanguage();
    void unknownCaptionFindsNoSite();
    void defaultsAreTheSitesOwnHttpsAddresses();
    void settingMovesOneSite_data();
    void settingMovesOneSite();
    void makerPagesFollowTheMakerSetting();
};

// Each row gives, by language and position, a site's caption, its default address, the path placed
// before the word and the suffix placed after it.
void DefinitionSitesTest::siteTable_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    const Language fr = Language::French;
    const Language en = Language::English;
    QTest::newRow("fr 0") << fr << 0 << "Larousse" << "https://www.larousse.fr" << "/dictionnaires/francais/" << "";
    QTest::newRow("fr 1") << fr << 1 << "L'internaute" << "https://www.linternaute.fr" << "/dictionnaire/fr/definition/" << "";
    QTest::newRow("fr 2") << fr << 2 << "Le Dictionnaire" << "https://www.le-dictionnaire.com" << "/definition.php?mot=" << "";
    QTest::newRow("fr 3") << fr << 3 << "Mediadico" << "https://www.mediadico.com" << "/dictionnaire/definition/" << "/1";
    QTest::newRow("fr 4") << fr << 4 << "Reverso" << "https://dictionnaire.reverso.net" << "/francais-definition/" << "";
    QTest::newRow("fr 5") << fr << 5 << "Wikipedia" << "https://fr.wikipedia.org" << "/wiki/" << "";
    QTest::newRow("en 0") << en << 0 << "Cambridge Dictionary" << "https://dictionary.cambridge.org" << "/search/british/?q=" << "&x=0&y=0";
    QTest::newRow("en 1") << en << 1 << "Dictionary.com" << "https://www.dictionary.com" << "/browse/" << "";
    QTest::newRow("en 2") << en << 2 << "Reverso" << "https://dictionary.reverso.net" << "/anglais-definition/" << "";
    QTest::newRow("en 3") << en << 3 << "The Free Dictionary" << "https://www.thefreedictionary.com" << "/" << "";
    QTest::newRow("en 4") << en << 4 << "Wikipedia" << "https://en.wikipedia.org" << "/wiki/" << "";
    QTest::newRow("en 5") << en << 5 << "WordReference" << "https://www.wordreference.com" << "/definition/" << "";
}

void DefinitionSitesTest::siteTable()
{
    // Each language lists its six sites in a fixed order, each with its address, path and suffix.
    QFETCH(Language, language);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    // Indexing by position checks the order of the table as well as its contents.
    const motrane::DefinitionSite& site = motrane::definitionSites(language)[index];
    QCOMPARE(QString::fromUtf8(site.caption), caption);
    QCOMPARE(QString::fromUtf8(site.defaultAddress), address);
    QCOMPARE(QString::fromUtf8(site.path), path);
    QCOMPARE(QString::fromUtf8(site.suffix), suffix);
    // Comparing pointers requires the lookup by caption to return the very entry held in the
    // table.
    QCOMPARE(motrane::findDefinitionSite(caption.toStdString(), language), &site);
}

void DefinitionSitesTest::sixSitesPerLanguage()
{
    // Six sites per interface language; no language lists none.
    QCOMPARE(motrane::definitionSites(Language::French).size(), std::size_t(6));
    QCOMPARE(motrane::definitionSites(Language::English).size(), std::size_t(6));
    // Language::None gives an empty list, so code that loops over the sites simply does nothing.
    QVERIFY(motrane::definitionSites(Language::None).empty());
}

void DefinitionSitesTest::unknownCaptionFindsNoSite()
{
    // A caption is looked up in the current language only; an unknown one finds nothing.
    QCOMPARE(motrane::findDefinitionSite("Larousse", Language::English), nullptr);
    QCOMPARE(motrane::findDefinitionSite("WordReference", Language::French), nullptr);
    QCOMPARE(motrane::findDefinitionSite("", Language::French), nullptr);
    QCOMPARE(motrane::findDefinitionSite("Reverso", Language::None), nullptr);
}

void DefinitionSitesTest::defaultsAreTheSitesOwnHttpsAddresses()
{
    // With no setting every site is at its own HTTPS address, each under a key of its own.
    const SiteAddresses addresses(section({}));
    QStringList keys;
    for (Language language : {Language::French, Language::English})
        for (const motrane::DefinitionSite& site : motrane::definitionSites(language)) {
            QCOMPARE(addresses.address(site.addressKey), QString::fromUtf8(site.defaultAddress));
            QVERIFY(addresses.address(site.addressKey).startsWith("https://"));
            keys << site.addressKey;
        }
    // Some captions appear in both languages, yet the 6 + 6 keys stay 12 after duplicates are
    // removed. So every entry has a key distinct from all the others, even when two entries share
    // a caption.
    keys.removeDuplicates();
    QCOMPARE(keys.size(), 12);
    QCOMPARE(addresses.address(SiteAddresses::kMakerKey), QString("https://www.motrane.example"));
}

void DefinitionSitesTest::settingMovesOneSite_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("address");
    // A refused value leaves this site at its default address.
    const QString fallback = "https://www.mediadico.com";
    // Accepted values are normalised: surrounding spaces trimmed, a trailing slash dropped and the
    // scheme and host lowercased. An explicit port or a bracketed IPv6 host is kept as given.
    QTest::newRow("local server") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080";
    QTest::newRow("trailing slash") << "https://dico.example.org/" << "https://dico.example.org";
    QTest::newRow("spaces around") << "  https://dico.example.org  " << "https://dico.example.org";
    QTest::newRow("scheme in capitals") << "HTTPS://Dico.Example.org" << "https://dico.example.org";
    QTest::newRow("ipv6 host") << "http://[::1]:9000" << "http://[::1]:9000";
    // Refused values: empty, no scheme, a scheme other than http or https, or anything beyond
    // scheme, host and port, such as a path, a query, a user name or a space in the host.
    QTest::newRow("empty") << "" << fallback;
    QTest::newRow("no scheme") << "www.mediadico.com" << fallback;
    QTest::newRow("file scheme") << "file:///etc/passwd" << fallback;
    QTest::newRow("script scheme") << "javascript:alert(1)" << fallback;
    QTest::newRow("with a path") << "https://dico.example.org/dictionnaire" << fallback;
    QTest::newRow("with a query") << "https://dico.example.org?x=1" << fallback;
    QTest::newRow("with a user") << "https://me@dico.example.org" << fallback;
    QTest::newRow("garbage") << "http://exa mple.org" << fallback;
}

void DefinitionSitesTest::settingMovesOneSite()
{
    // A setting moves its own site when it is a plain http(s) address; anything else keeps the default.
    QFETCH(QString, value);
    QFETCH(QString, address);
    // Only one key is set, and the unchanged second site shows that a setting moves nothing but
    // its own site.
    const SiteAddresses addresses(section({{"Mediadico", value}}));
    QCOMPARE(addresses.address("Mediadico"), address);
    QCOMPARE(addresses.address("Larousse"), QString("https://www.larousse.fr"));
}

void DefinitionSitesTest::makerPagesFollowTheMakerSetting()
{
    // The version page and the installer live on the maker's site, wherever the setting puts it.
    const SiteAddresses defaults;
    QCOMPARE(defaults.versionPage().toString(), QString("https://www.motrane.example/motrane/sendversion.php"));
    QCOMPARE(defaults.installer().toString(), QString("https://www.motrane.example/telechargement/MotraneInstall.exe"));
    const SiteAddresses moved(section({{"Motrane", "http://127.0.0.1:4321"}}));
    // Both pages keep their paths; only the scheme, host and port follow the setting.
    QCOMPARE(moved.versionPage().toString(), QString("http://127.0.0.1:4321/motrane/sendversion.php"));
    QCOMPARE(moved.installer().toString(), QString("http://127.0.0.1:4321/telechargement/MotraneInstall.exe"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since no widget is involved.
QTEST_GUILESS_MAIN(DefinitionSitesTest)
#include "DefinitionSitesTest.moc"
