/*
 * Holds the main window's control table, which the language switch reads through mainWindowTexts
 * and textOf. It also holds the finder's texts that depend on values. Each finder function either
 * gets its French or English text through pick, or checks Language::None first and returns an
 * empty QString before building the text from QStringLiteral pieces and numbers. Status texts
 * start with one space and summary texts with three spaces.
 */
#include "texts/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

// Rows are grouped by the window's group boxes and tab pages. Edit fields carry only a Hint.
// Buttons and radio buttons usually carry both a Caption and a Hint under the same object name,
// and textOf tells them apart by kind.
constexpr ControlText kMainWindow[] = {
    {"GroupBox3", K::Caption, " Pioche ", " Rack "},
    {"Lbl_lettres", K::Caption, "Lettres à placer", "Letters on rack"},
    {"Lbl_jok", K::Caption, "Jokers", "Blanks"},
    {"Edit2", K::Hint, "Saisir les lettres à placer sans les jokers", "Enter letters you get on the rack except blank tiles"},
    {"Edit3", K::Hint, "Cliquer sur les flèches pour afficher le nombre de jokers à placer", "Click on arrows to display the number of blank tiles on the rack"},
    {"Button3", K::Caption, "Effacer", "Erase"},
    {"Button3", K::Hint, "Cliquer pour effacer les lettres à placer et les jokers", "Click to erase letters and blank tiles on the rack"},

    {"GroupBox1", K::Caption, " 1ère lettre imposée ", " 1st existing letter "},
    {"Lbl_pos1", K::Caption, "Position", "Position"},
    {"Lbl_let1", K::Caption, "Lettre", "Letter"},
    {"Button6", K::Caption, "Effacer", "Erase"},
    {"Button6", K::Hint, "Cliquer pour effacer la première lettre imposée", "Click to erase the first existing letter"},
    {"Edit4", K::Hint, "Saisir une lettre imposée sur le plateau", "Enter an existing letter on the board"},
    {"Edit5", K::Hint, "Cliquer sur les flèches pour afficher la position de la lettre dans les mots", "Click on arrows to display the letter position in the word"},
    {"RadioButton4", K::Caption, "N'importe où", "Anywhere"},
    {"RadioButton4", K::Hint, "Cocher si la lettre peut se trouver n'importe où dans les mots", "Check if the letter can be anywhere in words"},
    {"RadioButton1", K::Caption, "Du début", "From start"},
    {"RadioButton1", K::Hint, "Cocher pour définir la position de la lettre depuis le début des mots", "Check to define the letter position from the start of words"},
    {"RadioButton5", K::Caption, "De la fin", "From end"},
    {"RadioButton5", K::Hint, "Cocher pour définir la position de la lettre depuis la fin des mots", "Check to define the letter position from the end of words"},

    {"GroupBox2", K::Caption, " 2ème lettre imposée ", " 2nd existing letter "},
    {"Lbl_pos2", K::Caption, "Position", "Position"},
    {"Lbl_let2", K::Caption, "Lettre", "Letter"},
    {"Button7", K::Caption, "Effacer", "Erase"},
    {"Button7", K::Hint, "Cliquer pour effacer la deuxième lettre imposée", "Click to erase the second existing letter"},
    {"Edit6", K::Hint, "Saisir une lettre imposée sur le plateau", "Enter an existing letter on the board"},
    {"Edit7", K::Hint, "Cliquer sur les flèches pour afficher la position de la lettre dans les mots", "Click on arrows to display the letter position in words"},
    {"RadioButton6", K::Caption, "N'importe où", "Anywhere"},
    {"RadioButton6", K::Hint, "Cocher si la lettre peut se trouver n'importe où dans les mots", "Check if the letter can be anywhere in words"},
    {"RadioButton10", K::Caption, "Du début", "From start"},
    {"RadioButton10", K::Hint, "Cocher pour définir la position de la lettre depuis le début des mots", "Check to define the letter position from the start of words"},
    {"RadioButton7", K::Caption, "De la fin", "From end"},
    {"RadioButton7", K::Hint, "Cocher pour définir la position de la lettre depuis la fin des mots", "Check to define the letter position from the end of words"},

    {"GroupBox4", K::Caption, " Séquence de lettres imposée ", " Existing sequence of letters "},
    {"Lbl_seq", K::Caption, "Séquence:", "Sequence"},
    {"Lbl_posseq", K::Caption, "Position", "Position"},
    {"Edit8", K::Hint, "Saisir une séquence de lettres imposée sur le plateau", "Enter a sequence of existing letters on the board"},
    {"Edit10", K::Hint, "Cliquer sur les flèches pour afficher la position de la séquence dans les mots", "Click on arrows to display the sequence position in words"},
    {"Button8", K::Caption, "Effacer", "Erase"},
    {"Button8", K::Hint, "Cliquer pour effacer la séquence de lettres imposée", "Click to erase the sequence of existing letters"},
    {"RadioButton8", K::Caption, "N'importe où dans les mots", "Anywhere in words"},
    {"RadioButton8", K::Hint, "Cocher si la séquence peut se trouver n'importe où dans les mots", "Check if the sequence can be anywhere in the word"},
    {"RadioButton9", K::Caption, "Du début des mots", "From the start of words"},
    {"RadioButton9", K::Hint, "Cocher pour définir la position de la séquence depuis le début des mots", "Check to define the sequence position from the start of the word"},
    {"RadioButton11", K::Caption, "De la fin des mots", "From the end of words"},
    {"RadioButton11", K::Hint, "Cocher pour définir la position de la séquence depuis la fin des mots", "Check to define the sequence position from the end of the word"},

    {"GroupBox5", K::Caption, " Longueur des mots ", " Size of words "},
    {"Lbl_long", K::Caption, "lettres", "letters"},
    {"edMotsDe", K::Hint, "Cliquer sur les flèches pour afficher la longueur des mots à trouver", "Click on arrows to display the word size to search for"},
    {"rbMotsPlusLongs", K::Caption, "Mots les plus longs", "Longest words only"},
    {"rbMotsPlusLongs", K::Hint, "Cocher pour trouver les mots les plus longs", "Check to search longest words only"},
    {"RadioButton3", K::Caption, "Tous les mots", "All words"},
    {"RadioButton3", K::Hint, "Cocher pour trouver tous les mots possibles", "Check to search all possible words"},
    {"btnLancerRech", K::Caption, "Lancer la recherche", "Start Search"},
    {"btnLancerRech", K::Hint, "Cliquer pour lancer la recherche de mots", "Click to start the word search"},

    {"GroupBox6", K::Caption, " Vérifier la présence d'un mot dans le dictionnaire ODS ", " Check a word in Scrabble dictionary "},
    {"Lbl_verif", K::Caption, " Mot à vérifier", " Word to check"},
    {"Edit9", K::Hint, "Saisir un mot pour vérifier sa validité", "Enter a word to check in the dictionary"},
    {"btnVerifier", K::Caption, "Vérifier", "Check"},
    {"btnVerifier", K::Hint, "Cliquer pour vérifier la validité du mot saisi", "Click to check the word in the dictionary"},
    {"Button5", K::Caption, "Effacer", "Erase"},
    {"Button5", K::Hint, "Cliquer pour effacer le mot à vérifier", "Click to erase the word to check"},
    {"Lbl_rep", K::Caption, "Résultat:", "Result:"},
    {"BitBtn1", K::Caption, "Définition du mot", "Word definition"},
    {"BitBtn1", K::Hint, "Cliquer pour obtenir la définition du mot saisi", "Click to get the word definition"},

    {"GroupBox7", K::Caption, " Résultats de la recherche ", " Search results "},
    {"TabSheet2", K::Caption, "Mots trouvés", "Words found"},
    {"Copierlemot2", K::Caption, "Copier le mot", "Copy the word"},
    {"Definitiondumot2", K::Caption, "Définition du mot", "Word definition"},

    {"TabSheet1", K::Caption, "Pioche", "Rack"},
    {"TabSheet4", K::Caption, "Lettres", "Letters"},
    {"TabSheet5", K::Caption, "Séquence", "Sequence"},
    {"TabSheet6", K::Caption, "Longueur", "Size"},
    {"TabSheet7", K::Caption, "Vérifier", "Check"},
    {"TabSheet8", K::Caption, "Résultats", "Results"},
    {"Lbl_theme", K::Caption, "Thème", "Skin"},
    {"Aide1", K::Caption, "Aide", "Help"},
    {"Plateau1", K::Caption, "Plateau", "Board"},
    {"UtilisationdeMotrane1", K::Caption, "Utilisation de Motrane", "Motrane help"},
    {"AproposdeMotrane2", K::Caption, "A propos de Motrane", "About Motrane"},
    {"Options2", K::Caption, "Options", "Options"},
    {"Langue1", K::Caption, "Langue et Dictionnaire", "Language and Dictionary"},
    {"Importerunelistedemots1", K::Caption, "Importer une liste de mots…", "Import a word list…"},
    {"Revenirlalistefournie1", K::Caption, "Revenir à la liste fournie", "Use the bundled list"},
    {"ApparencedeMotrane1", K::Caption, "Apparence de Motrane", "Motrane appearance"},
    {"Standard1", K::Caption, "Standard", "Standard"},
    {"Onglets1", K::Caption, "Compacte", "Compact"},
    {"Verticale1", K::Caption, "Verticale", "Vertical"},
    {"Fentretoujoursaudessus1", K::Caption, "Fenêtre toujours au dessus", "Keep Motrane window in front"},
};

}  // namespace

// Views the constexpr array, which lasts the whole run.
std::span<const ControlText> mainWindowTexts() { return kMainWindow; }

}  // namespace motrane

#include "texts/FinderTexts.h"

#include <QStringList>

namespace motrane::finderText {

namespace {

// Decodes the chosen literal as UTF-8, which the accented French texts need. Language::None gives
// an empty QString, and so does the final return, which is reached only for a value outside the
// three enumerators.
QString pick(Language language, const char* french, const char* english)
{
    switch (language) {
    case Language::French:
        return QString::fromUtf8(french);
    case Language::English:
        return QString::fromUtf8(english);
    case Language::None:
        break;
    }
    return {};
}

// Takes a long long, so this one helper formats every int count, length and score.
QString number(long long n) { return QString::number(n); }

}  // namespace

QString enterLetters(Language language)
{
    return pick(language, " Saisissez des lettres à placer.", " Enter the letters you get on the rack.");
}

// For length 7 in English this gives " Searching for 7-letters words...".
QString searching(int length, Language language)
{
    if (language == Language::None)
        return {};
    return language == Language::French ? QStringLiteral(" Recherche de mots de ") + number(length) + QStringLiteral(" lettres en cours...")
                                        : QStringLiteral(" Searching for ") + number(length) + QStringLiteral("-letters words...");
}

QString searchComplete(Language language) { return pick(language, " Recherche terminée.", " Search complete."); }

// "best" is placed as given, with no change. For 42, "ZEBRE" and 38 in French this gives " Mots
// trouvés: 42 - Meilleur: ZEBRE - Score: 38".
QString totals(int count, const QString& best, int score, Language language)
{
    if (language == Language::None)
        return {};
    return language == Language::French
               ? QStringLiteral(" Mots trouvés: ") + number(count) + QStringLiteral(" - Meilleur: ") + best +
                     QStringLiteral(" - Score: ") + number(score)
               : QStringLiteral(" Words found: ") + number(count) + QStringLiteral(" - Best: ") + best +
                     QStringLiteral(" - Score: ") + number(score);
}

QString startCaption(Language language) { return pick(language, "Lancer la recherche", "Start Search"); }
QString startHint(Language language)
{
    return pick(language, "Cliquer pour lancer la recherche de mots", "Click to start word search");
}
QString stopCaption(Language language) { return pick(language, "Arrêter la recherche", "Stop Search"); }
QString stopHint(Language language)
{
    return pick(language, "Cliquer pour arrêter la recherche de mots", "Click to stop the word search");
}

QString wordColumn(Language language) { return pick(language, "Mot", "Word"); }
// The text is the same in both languages, so it takes no language and is never empty.
QString scoreColumn() { return QStringLiteral("Score"); }

// For 12 rows of 5 letters this gives "12 mot(s) de 5 lettres" or "12 5-letters word(s)".
QString countCaption(int rows, int length, Language language)
{
    if (language == Language::None)
        return {};
    return language == Language::French
               ? number(rows) + QStringLiteral(" mot(s) de ") + number(length) + QStringLiteral(" lettres")
               : number(rows) + QStringLiteral(" ") + number(length) + QStringLiteral("-letters word(s)");
}

QString listHint(Language language)
{
    return pick(language, "Bouton droit sur un mot pour le copier ou Double-Click pour obtenir sa définition",
                "Right click on a word to copy it or Double-Click to get its definition");
}

// For "MAISON" with jokers = 5 (bits 0 and 2), marked becomes "?A?SON" and letters holds M and I.
// The English result is "?A?SON: the blanks stand for M and I". A single set bit uses the singular
// sentence. With no set bit, the plural sentence comes out with nothing after it.
QString jokerHint(const QString& word, std::uint16_t jokers, Language language)
{
    if (language == Language::None)
        return {};
    QString marked = word;
    QStringList letters;
    // Stops at 16 positions, the width of the std::uint16_t mask, and at the word's end. Bits
    // beyond the word are ignored.
    for (qsizetype i = 0; i < word.size() && i < 16; ++i) {
        if (jokers & (1u << i)) {
            marked[i] = QLatin1Char('?');
            // Reads from word rather than marked, so the real letter is kept after marked shows
            // "?" in its place.
            letters << word.mid(i, 1);
        }
    }
    const bool french = language == Language::French;
    const QString listed = letters.join(french ? QStringLiteral(" et ") : QStringLiteral(" and "));
    if (letters.size() == 1)
        return marked + (french ? QStringLiteral(" : le joker tient lieu de la lettre ") : QStringLiteral(": the blank stands for ")) + listed;
    return marked + (french ? QStringLiteral(" : les jokers tiennent lieu des lettres ") : QStringLiteral(": the blanks stand for ")) + listed;
}

// The word sits between a prefix chosen by language and a suffix chosen by both accepted and
// language.
QString verdict(const QString& word, bool accepted, Language language)
{
    if (language == Language::None)
        return {};
    const bool french = language == Language::French;
    return (french ? QStringLiteral("Le mot ") : QStringLiteral("The word ")) + word +
           (accepted ? pick(language, " est accepté.", " is accepted.") : pick(language, " est refusé.", " is refused."));
}

QString wordLengthOutOfRange(Language language)
{
    return pick(language, "Le mot doit avoir de 2 à 15 lettres.", "The word must have 2 to 15 letters.");
}

QString noWordFound(Language language) { return pick(language, " Aucun mot trouvé.", " No word found."); }

// The two arrays are indexed in step, so row n names the same summary line in both languages.
QString summaryLabel(int row, Language language)
{
    static const char* const kFrench[] = {"   Lettres à placer:", "   1ère Lettre imposée:", "   2ème Lettre imposée:",
                                          "   Séquence de lettres imposée:", "   Longueur des mots:"};
    static const char* const kEnglish[] = {"   Letters on the rack:", "   1st existing Letter:", "   2nd existing Letter:",
                                           "   Sequence of existing letters:", "   Size of words:"};
    // Any row outside 0..4 gives an empty text instead of reading past the arrays.
    if (row < 0 || row > 4)
        return {};
    return pick(language, kFrench[row], kEnglish[row]);
}

// Only 1 or 2 jokers add a joker text. Any other count, including 0, adds nothing. For "AEIR" with
// 2 jokers in French the result is "   AEIR - 2 Jokers". With no rack and 1 joker it is "   1
// Joker".
QString rackSummary(const QString& rack, int jokers, Language language)
{
    if (language == Language::None)
        return {};
    QString jokerText;
    if (jokers == 1)
        jokerText = pick(language, "1 Joker", "1 Blank tile");
    else if (jokers == 2)
        jokerText = pick(language, "2 Jokers", "2 Blank tiles");
    // With no joker text, the rack alone is shown. An empty rack then gives three spaces only.
    if (jokerText.isEmpty())
        return QStringLiteral("   ") + rack;
    if (rack.isEmpty())
        return QStringLiteral("   ") + jokerText;
    return QStringLiteral("   ") + rack + QStringLiteral(" - ") + jokerText;
}

// For "E", FromEnd and "3" in English this gives "   E - Position: 3 from the end". Anywhere
// leaves position out of the text.
QString placeSummary(const QString& letters, Place place, const QString& position, Language language)
{
    // Empty letters give an empty text whatever place and position hold.
    if (letters.isEmpty() || language == Language::None)
        return {};
    const QString head = QStringLiteral("   ") + letters + QStringLiteral(" - Position: ");
    switch (place) {
    case Place::Anywhere:
        return head + pick(language, "n'importe où", "anywhere");
    case Place::FromStart:
        return head + position + pick(language, " du début", " from the start");
    case Place::FromEnd:
        return head + position + pick(language, " de la fin", " from the end");
    }
    // Reached only for a place value outside the three enumerators.
    return {};
}

QString allWordsSummary(Language language) { return pick(language, "   Tous les mots", "   All words"); }
QString longestWordsSummary(Language language)
{
    return pick(language, "   Mots les plus longs", "   Longest words only");
}

// The length arrives as text and is placed as given. For "7" this gives "   Mots de 7 lettres" or
// "   7-letters words".
QString wordsOfSummary(const QString& length, Language language)
{
    if (language == Language::None)
        return {};
    return language == Language::French ? QStringLiteral("   Mots de ") + length + QStringLiteral(" lettres")
                                        : QStringLiteral("   ") + length + QStringLiteral("-letters words");
}

}  // namespace motrane::finderText
