// The texts the main window writes as it starts, loads the word lists and applies a skin, and the
// player's name in the solver's record: each in both languages, chosen by the interface language.
#include <gtest/gtest.h>

#include "texts/MainWindowMessages.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

struct PhraseCase {
    const char* name;
    const Phrase& phrase;
    const char* french;
    const char* english;
};

void PrintTo(const PhraseCase& c, std::ostream* out) { *out << c.name; }

namespace t = main_texts;

const PhraseCase kPhrases[] = {
    {"IncorrectInstallationTitle", t::kIncorrectInstallationTitle, "Installation incorrecte", "Incorrect installation"},
    {"IncorrectInstallation", t::kIncorrectInstallation, "Motrane n'est pas correctement installé.\nVeuillez le réinstaller.",
     "Motrane is not correctly installed.\nPlease re-install it."},
    {"RightsTitle", t::kRightsTitle, "Droits insuffisants", "Unsufficient rights"},
    {"Rights", t::kRights,
     "Vous n'avez pas les droits suffisants pour écrire des fichiers dans le répertoire de Motrane.\n\n"
     "Le programme a besoin d'écrire des fichiers dans ce répertoire pour fonctionner correctement.",
     "You don't have enough rigths to write files in Motrane directory.\n\n"
     "Motrane needs to write some files in its own directory to work correctly."},
    {"FoldersTried", t::kFoldersTried, "\n\nDossiers essayés :", "\n\nFolders tried:"},
    {"LoadingLength", t::kLoadingLength, "Chargement des mots de %1 lettres en cours...", "Loading %1-letters words..."},
    {"LoadComplete", t::kLoadComplete, "Chargement des mots terminé.", "Load of words complete"},
    {"LoadFailed", t::kLoadFailed, "Erreur lors du chargement des dictionnaires", "Error while loading dictionnaries"},
    {"SkinNotApplied", t::kSkinNotApplied, "Thème \"%1\" non appliqué (%2): le thème en cours est conservé.",
     "Skin \"%1\" not applied (%2): the current skin is kept."},
    {"SkinLine", t::kSkinLine, ", ligne %1", ", line %1"},
    {"SkinMissing", t::kSkinMissing, "fichier introuvable", "file not found"},
    {"SkinUnreadable", t::kSkinUnreadable, "fichier illisible", "file cannot be read"},
    {"SkinTooLarge", t::kSkinTooLarge, "fichier trop volumineux", "file too large"},
    {"SkinNotText", t::kSkinNotText, "ce n'est pas un texte UTF-8", "not UTF-8 text"},
    {"SkinNoHeader", t::kSkinNoHeader, "en-tête [Skin] absent", "no [Skin] header"},
    {"SkinUnsupportedFormat", t::kSkinUnsupportedFormat, "format non pris en charge", "unsupported format"},
    {"SkinBadLine", t::kSkinBadLine, "ligne incomprise", "line not understood"},
    {"SkinBadColour", t::kSkinBadColour, "couleur invalide", "invalid colour"},
    {"SkinMissingColour", t::kSkinMissingColour, "couleur manquante", "missing colour"},
    {"SkinUnknownColour", t::kSkinUnknownColour, "couleur inconnue", "unknown colour"},
    {"SkinNoStyleSheet", t::kSkinNoStyleSheet, "feuille de style absente", "no style sheet"},
    {"SkinBadStyleSheet", t::kSkinBadStyleSheet, "feuille de style mal formée", "malformed style sheet"},
};

class MainWindowPhrase : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(MainWindowPhrase, IsWrittenInTheInterfaceLanguage)
{
    // Guards a text of the main window missing or changed in one language: each is the one the
    // player reads in French and in English, and no text is written without a language.
    const PhraseCase& c = GetParam();
    EXPECT_EQ(inLanguage(c.phrase, Language::French), QString::fromUtf8(c.french));
    EXPECT_EQ(inLanguage(c.phrase, Language::English), QString::fromUtf8(c.english));
    EXPECT_TRUE(inLanguage(c.phrase, Language::None).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, MainWindowPhrase, ::testing::ValuesIn(kPhrases),
                         [](const ::testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.name); });

TEST(SolverMessageText, ThePlayerAtTheBoardIsNamedInTheInterfaceLanguage)
{
    // Guards the name the record and a GCG file give the player: French, English, none without a language.
    EXPECT_STREQ(solverMessage(SolverMessage::PlayerNick, Language::French), "Joueur");
    EXPECT_STREQ(solverMessage(SolverMessage::PlayerNick, Language::English), "Player");
    EXPECT_STREQ(solverMessage(SolverMessage::PlayerNick, Language::None), "");
}

}  // namespace

}  // namespace motrane
