// The texts a duplicate game writes: every reason in both languages, with its word, letter or
// square filled in.
#include <gtest/gtest.h>

#include "texts/DuplicateTexts.h"

namespace motrane {

namespace {

// One expected wording: the case name for gtest output, the verdict to render, and its French and
// English texts in UTF-8.
struct VerdictCase {
    const char* name;
    ProposalVerdict verdict;
    const char* french;
    const char* english;
};

// gtest prints a failing parameter with PrintTo; printing only the name keeps the message readable
// instead of dumping the struct's bytes.
void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

// Builds a verdict with only the fault, square and letter set; with ProposalFault::None it stands
// for an accepted move. x is the column number and y the row, so refused(SquareTaken, 10, 8) reads
// H10.
ProposalVerdict refused(ProposalFault fault, int x = 0, int y = 0, char letter = 0)
{
    ProposalVerdict v;
    v.fault = fault;
    v.x = x;
    v.y = y;
    v.letter = letter;
    return v;
}

// An UnknownWord verdict that names the words missing from the list: one word takes the single
// form, two or more the joined plural form.
ProposalVerdict unknown(std::vector<std::string> words)
{
    ProposalVerdict v = refused(ProposalFault::UnknownWord);
    v.words = std::move(words);
    return v;
}

// A NotWholeWord verdict; the word is the longer word the proposal is part of.
ProposalVerdict partOf(std::string word)
{
    ProposalVerdict v = refused(ProposalFault::NotWholeWord);
    v.word = std::move(word);
    return v;
}

class VerdictText : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictText, SaysWhyInEachLanguage)
{
    // Guards the reasons a player reads: the French and English texts, the square as row letter and
    // column, the words not in the list all named; no text without a language.
    const VerdictCase& c = GetParam();
    // QString::fromUtf8 is needed because the expected texts hold accents and guillemets.
    EXPECT_EQ(duplicateText::verdict(c.verdict, Language::French), QString::fromUtf8(c.french));
    EXPECT_EQ(duplicateText::verdict(c.verdict, Language::English), QString::fromUtf8(c.english));
    EXPECT_TRUE(duplicateText::verdict(c.verdict, Language::None).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictText,
    ::testing::Values(
        VerdictCase{"Accepted", refused(ProposalFault::None), "Coup valable", "Valid move"},
        VerdictCase{"Pass", refused(ProposalFault::Pass), "Passé", "Passed"},
        VerdictCase{"SquareTaken", refused(ProposalFault::SquareTaken, 10, 8), "La case H10 est déjà occupée.",
                    "Square H10 already holds a tile."},
        VerdictCase{"BoardLetter", refused(ProposalFault::BoardLetterDiffers, 4, 1, 'E'),
                    "La case A4 porte déjà la lettre E.", "Square A4 already holds the letter E."},
        VerdictCase{"Blank", refused(ProposalFault::BlankWithoutLetter, 15, 15), "Le joker en O15 ne porte aucune lettre.",
                    "The blank on O15 stands for no letter."},
        VerdictCase{"NotALetter", refused(ProposalFault::BadLetter, 1, 1, '4'), "« 4 » n'est pas une lettre.",
                    "\"4\" is not a letter."},
        VerdictCase{"NotOnRack", refused(ProposalFault::NotOnRack, 0, 0, 'K'), "Il n'y a pas de K sur le chevalet.",
                    "There is no K left on the rack."},
        VerdictCase{"NoBlankOnRack", refused(ProposalFault::NotOnRack, 0, 0, '?'), "Il n'y a pas de joker sur le chevalet.",
                    "There is no blank left on the rack."},
        VerdictCase{"Gap", refused(ProposalFault::Gap, 12, 10), "La case J12, entre les lettres, est vide.",
                    "Square J12, between the tiles, is empty."},
        VerdictCase{"Centre", refused(ProposalFault::NotOnCentre), "Le premier mot doit passer par la case centrale H8.",
                    "The first word must cover the centre square H8."},
        VerdictCase{"Joined", refused(ProposalFault::NotJoined), "Le mot ne touche aucune lettre du plateau.",
                    "The word touches no tile on the board."},
        VerdictCase{"Line", refused(ProposalFault::NotInLine),
                    "Les lettres ne sont pas sur une même ligne ni sur une même colonne.",
                    "The tiles are not on one row or one column."},
        VerdictCase{"OneUnknownWord", unknown({"CHATZ"}), "CHATZ n'est pas dans la liste de mots.",
                    "CHATZ is not in the word list."},
        VerdictCase{"ThreeUnknownWords", unknown({"MAS", "ES", "SX"}), "MAS, ES et SX ne sont pas dans la liste de mots.",
                    "MAS, ES and SX are not in the word list."},
        VerdictCase{"PartOfAWord", partOf("CHATS"), "Le mot fait partie de CHATS : proposez le mot entier.",
                    "The word is part of CHATS: propose the whole word."}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks every fault value from None to UnknownWord by its integer value. Every field is filled so
// each placeholder has a value: a single unknown word keeps UnknownWord in its single form, and
// the letter 'A' keeps NotOnRack off the blank wording. Any '%' left in the text would be an
// unfilled placeholder.
TEST(VerdictText, EveryReasonHasBothTextsFilledIn)
{
    // Guards the table: no reason without its text, no placeholder left unfilled.
    for (int f = static_cast<int>(ProposalFault::None); f <= static_cast<int>(ProposalFault::UnknownWord); ++f) {
        ProposalVerdict v = refused(static_cast<ProposalFault>(f), 3, 3, 'A');
        v.words = {"ZZ"};
        v.word = "CHATS";
        for (Language language : {Language::French, Language::English}) {
            const QString text = duplicateText::verdict(v, language);
            EXPECT_FALSE(text.isEmpty()) << f;
            EXPECT_FALSE(text.contains('%')) << text.toStdString();
        }
        // The two languages must differ, which catches a row whose English merely copies its
        // French.
        EXPECT_NE(duplicateText::verdict(v, Language::French), duplicateText::verdict(v, Language::English)) << f;
    }
    // The French top mark has a space before the exclamation mark; the English one has none.
    EXPECT_EQ(duplicateText::topFound(Language::French), QStringLiteral("Top !"));
    EXPECT_EQ(duplicateText::topFound(Language::English), QStringLiteral("Top!"));
}


class FileProblemText : public ::testing::TestWithParam<int> {};

TEST_P(FileProblemText, HasItsOwnTextInEachLanguage)
{
    // Guards the table of a refused duplicate game file: every problem has a text in French and
    // in English, its offending text filled in, and none in no language.
    const DuplicateFileProblem problem{static_cast<DuplicateProblem>(GetParam()), 0, "Q7"};
    const QString french = duplicateText::fileProblem(problem, Language::French);
    const QString english = duplicateText::fileProblem(problem, Language::English);
    EXPECT_FALSE(french.isEmpty());
    EXPECT_FALSE(english.isEmpty());
    EXPECT_NE(french, english);
    EXPECT_FALSE(french.contains('%')) << french.toStdString();
    EXPECT_FALSE(english.contains('%')) << english.toStdString();
    EXPECT_TRUE(duplicateText::fileProblem(problem, Language::None).isEmpty());
}

// Range stops before kDuplicateProblemCount, so it covers each code from 0 to the count minus one.
INSTANTIATE_TEST_SUITE_P(EveryProblem, FileProblemText, ::testing::Range(0, kDuplicateProblemCount));

struct FileProblemCase {
    const char* name;
    DuplicateFileProblem problem;
    const char* french;
    const char* english;
};

void PrintTo(const FileProblemCase& c, std::ostream* out) { *out << c.name; }

class FileProblemWording : public ::testing::TestWithParam<FileProblemCase> {};

TEST_P(FileProblemWording, NamesTheLineAndTheOffendingText)
{
    // Guards the reason a player reads: the line where there is one, the offending text quoted.
    const FileProblemCase& c = GetParam();
    EXPECT_EQ(duplicateText::fileProblem(c.problem, Language::French), QString::fromUtf8(c.french));
    EXPECT_EQ(duplicateText::fileProblem(c.problem, Language::English), QString::fromUtf8(c.english));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, FileProblemWording,
    ::testing::Values(
        FileProblemCase{"Row", {DuplicateProblem::BadRow, 5, "Z"},
                        "ligne 5 : la rangée « Z » n'est pas une lettre de A à O",
                        "line 5: the row \"Z\" is not a letter from A to O"},
        FileProblemCase{"Turn", {DuplicateProblem::BadTurnLine, 12, "9"},
                        "ligne 12 : le tour 9, une tabulation puis sa réponse, ou le bilan, étaient attendus",
                        "line 12: expected turn 9, a tab, then its answer, or the summary"},
        FileProblemCase{"List", {DuplicateProblem::UnknownList, 0, "XYZ"}, "la liste de mots « XYZ » est inconnue",
                        "the word list \"XYZ\" is unknown"},
        FileProblemCase{"Missing", {DuplicateProblem::FileMissing, 0, "/tmp/x.mtd: no such file"},
                        "le fichier n'existe pas", "the file does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane
