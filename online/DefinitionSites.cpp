/*
 * Holds a fixed table of online dictionary sites for each language and finds a site by the caption
 * the site chooser shows.
 */
#include "online/DefinitionSites.h"

namespace motrane {

namespace {

// Each entry gives, in order, the chooser caption, the settings key, the default scheme and host,
// the path up to the word and what follows the word. The one entry with a suffix makes its page
// address + path + word + "/1".
constexpr DefinitionSite kFrenchSites[] = {
    {"Larousse", "Larousse", "https://www.larousse.fr", "/dictionnaires/francais/", ""},
    {"L'internaute", "Linternaute", "https://www.linternaute.fr", "/dictionnaire/fr/definition/", ""},
    {"Le Dictionnaire", "LeDictionnaire", "https://www.le-dictionnaire.com", "/definition.php?mot=", ""},
    {"Mediadico", "Mediadico", "https://www.mediadico.com", "/dictionnaire/definition/", "/1"},
    {"Reverso", "ReversoFr", "https://dictionnaire.reverso.net", "/francais-definition/", ""},
    {"Wikipedia", "WikipediaFr", "https://fr.wikipedia.org", "/wiki/", ""},
};

// The English entries; a caption shared with the French table is told apart only by the language
// passed to the lookup.
constexpr DefinitionSite kEnglishSites[] = {
    {"Cambridge Dictionary", "Cambridge", "https://dictionary.cambridge.org", "/search/british/?q=", "&x=0&y=0"},
    {"Dictionary.com", "DictionaryCom", "https://www.dictionary.com", "/browse/", ""},
    {"Reverso", "ReversoEn", "https://dictionary.reverso.net", "/anglais-definition/", ""},
    {"The Free Dictionary", "FreeDictionary", "https://www.thefreedictionary.com", "/", ""},
    {"Wikipedia", "WikipediaEn", "https://en.wikipedia.org", "/wiki/", ""},
    {"WordReference", "WordReference", "https://www.wordreference.com", "/definition/", ""},
};

}  // namespace

// Returns a view of a static table, so it stays valid for the whole program run.
std::span<const DefinitionSite> definitionSites(Language language)
{
    switch (language) {
    case Language::French:
        return kFrenchSites;
    case Language::English:
        return kEnglishSites;
    case Language::None:
        break;
    }
    // Reached for Language::None and for any value outside the cases, giving an empty span.
    return {};
}

// Captions are compared by content, not by pointer. The pointer returned refers to the static
// table, and it is nullptr whenever the span is empty.
const DefinitionSite* findDefinitionSite(std::string_view caption, Language language)
{
    for (const DefinitionSite& site : definitionSites(language)) {
        if (caption == site.caption)
            return &site;
    }
    return nullptr;
}

}  // namespace motrane
