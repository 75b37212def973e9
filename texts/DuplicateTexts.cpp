/*
 * Turns what happens in a duplicate game into the French or English text a player reads. This
 * covers why a proposed move is refused, each line of the game record, the totals and final
 * summary, titles and prompts, why a saved game file is refused, and the panel's captions and
 * hints. Wordings are Phrase pairs chosen by inLanguage, with their %N placeholders filled by
 * QString::arg. inLanguage gives an empty pattern without a language, and the functions that fill
 * a pattern then return it empty instead. verdict and topFound feed turnResult, percent feeds
 * totals and summary, and all tables are constant.
 */
#include "texts/DuplicateTexts.h"

#include "texts/Phrase.h"

#include <iterator>

namespace motrane::duplicateText {

namespace {

// The wording for one refusal reason; verdict returns at the first row whose fault matches.
struct FaultText {
    ProposalFault fault;
    Phrase phrase;  // %1, %2: the square, word or letter concerned
};

// clang-format off
constexpr FaultText kFaults[] = {
    {ProposalFault::None, {"Coup valable", "Valid move"}},
    {ProposalFault::Pass, {"Passé", "Passed"}},
    {ProposalFault::OffBoard, {"Le mot sort du plateau.", "The word runs off the board."}},
    {ProposalFault::SquareTaken, {"La case %1 est déjà occupée.", "Square %1 already holds a tile."}},
    {ProposalFault::BoardLetterDiffers, {"La case %1 porte déjà la lettre %2.", "Square %1 already holds the letter %2."}},
    {ProposalFault::NoTileLaid, {"Le mot ne pose aucune lettre : elles sont toutes déjà sur le plateau.", "The word lays no tile: all its letters are on the board already."}},
    {ProposalFault::NotWholeWord, {"Le mot fait partie de %1 : proposez le mot entier.", "The word is part of %1: propose the whole word."}},
    {ProposalFault::BlankWithoutLetter, {"Le joker en %1 ne porte aucune lettre.", "The blank on %1 stands for no letter."}},
    {ProposalFault::BadLetter, {"« %1 » n'est pas une lettre.", "\"%1\" is not a letter."}},
    {ProposalFault::NotOnRack, {"Il n'y a pas de %1 sur le chevalet.", "There is no %1 left on the rack."}},
    {ProposalFault::NotInLine, {"Les lettres ne sont pas sur une même ligne ni sur une même colonne.", "The tiles are not on one row or one column."}},
    {ProposalFault::Gap, {"La case %1, entre les lettres, est vide.", "Square %1, between the tiles, is empty."}},
    {ProposalFault::NotOnCentre, {"Le premier mot doit passer par la case centrale H8.", "The first word must cover the centre square H8."}},
    {ProposalFault::NotJoined, {"Le mot ne touche aucune lettre du plateau.", "The word touches no tile on the board."}},
    {ProposalFault::NoWord, {"Les lettres ne forment aucun mot de deux lettres ou plus.", "The tiles form no word of two letters or more."}},
    {ProposalFault::UnknownWord, {"%1 n'est pas dans la liste de mots.", "%1 is not in the word list."}},
};
// clang-format on

constexpr Phrase kUnknownWords{"%1 ne sont pas dans la liste de mots.", "%1 are not in the word list."};
// Used instead of the NotOnRack row when the missing tile is the blank, which the letter '?'
// marks.
constexpr Phrase kNoBlank{"Il n'y a pas de joker sur le chevalet.", "There is no blank left on the rack."};
// Joins the last two names when several words are unknown, as in MAS, ES et SX.
constexpr Phrase kAnd{" et ", " and "};
constexpr Phrase kTop{"Top !", "Top!"};

// The wording for one file problem; fileProblem scans the whole table, so the last matching row
// wins.
struct FileProblemText {
    DuplicateProblem code;
    Phrase phrase;  // %1: the offending text
};

// clang-format off
constexpr FileProblemText kFileProblems[] = {
    {DuplicateProblem::None, {"aucun problème", "no problem"}},
    {DuplicateProblem::FileMissing, {"le fichier n'existe pas", "the file does not exist"}},
    {DuplicateProblem::FileNotRegular, {"ce n'est pas un fichier ordinaire", "it is not a regular file"}},
    {DuplicateProblem::FileTooLarge, {"le fichier est bien trop grand pour une partie (64 Kio au plus)", "the file is far too large for a game (64 KiB at most)"}},
    {DuplicateProblem::FileUnreadable, {"le fichier ne peut pas être lu", "the file cannot be read"}},
    {DuplicateProblem::NotDuplicateFile, {"ce n'est pas une partie duplicate de Motrane (la première ligne n'est pas « Motrane duplicate game 1 »)", "not a Motrane duplicate game (the first line is not \"Motrane duplicate game 1\")"}},
    {DuplicateProblem::BadList, {"list, une tabulation puis ODS, SOW ou TWL étaient attendus", "expected list, a tab, then ODS, SOW or TWL"}},
    {DuplicateProblem::BadSeed, {"seed, une tabulation puis le numéro de la partie étaient attendus", "expected seed, a tab, then the game number"}},
    {DuplicateProblem::BadTurnLine, {"le tour %1, une tabulation puis sa réponse, ou le bilan, étaient attendus", "expected turn %1, a tab, then its answer, or the summary"}},
    {DuplicateProblem::NoMove, {"la réponse est vide (« - » pour une passe)", "the answer is empty (\"-\" for a pass)"}},
    {DuplicateProblem::BadTile, {"« %1 » n'est pas une case et une lettre comme H8=A", "\"%1\" is not a square and a letter such as H8=A"}},
    {DuplicateProblem::BadMoveForm, {"la réponse n'est ni MOT RANGÉE COLONNE SENS (comme ZEBRE H 4 H) ni « - » pour une passe", "the answer is neither WORD ROW COLUMN DIRECTION (such as ZEBRE H 4 H) nor \"-\" for a pass"}},
    {DuplicateProblem::BadRow, {"la rangée « %1 » n'est pas une lettre de A à O", "the row \"%1\" is not a letter from A to O"}},
    {DuplicateProblem::BadColumn, {"la colonne « %1 » n'est pas un nombre de 1 à 15", "the column \"%1\" is not a number from 1 to 15"}},
    {DuplicateProblem::BadDirection, {"le sens « %1 » n'est ni H (horizontal) ni V (vertical)", "the direction \"%1\" is neither H (across) nor V (down)"}},
    {DuplicateProblem::SummaryMissing, {"la ligne du bilan manque", "the summary line is missing"}},
    {DuplicateProblem::BadSummary, {"summary puis les tours, le total du joueur, le total des tops et les tops trouvés, séparés par des tabulations, étaient attendus", "expected summary then the turns, the player's total, the tops' total and the tops found, separated by tabs"}},
    {DuplicateProblem::TextAfterSummary, {"rien ne doit suivre le bilan", "nothing may follow the summary"}},
    {DuplicateProblem::UnknownList, {"la liste de mots « %1 » est inconnue", "the word list \"%1\" is unknown"}},
    {DuplicateProblem::EndsBeforeTurn, {"la partie se termine avant le tour %1 : a-t-elle été jouée avec une autre liste de mots ?", "the game ends before turn %1: was it played with another word list?"}},
    {DuplicateProblem::EndsOtherwise, {"la partie ne se termine pas comme enregistrée : a-t-elle été jouée avec une autre liste de mots ?", "the game does not end as saved: was it played with another word list?"}},
};
// clang-format on

constexpr Phrase kFileLine{"ligne %1 : %2", "line %1: %2"};

// Squares are written as row letter then column number: x = 10, y = 8 gives 'A' + 7 = H, so the
// square reads H10.
QString square(int x, int y) { return QChar(static_cast<char16_t>(u'A' + y - 1)) + QString::number(x); }

}  // namespace

// Picks the wording for the verdict's fault and fills it from the fields that fault uses; fields a
// fault does not use are ignored.
QString verdict(const ProposalVerdict& v, Language language)
{
    // Checked before the table so that a missing blank reads as "no blank" rather than "no ?".
    if (v.fault == ProposalFault::NotOnRack && v.letter == '?')
        return inLanguage(kNoBlank, language);
    // Two or more unknown words take the plural phrase; a single word falls through to the table's
    // UnknownWord row.
    if (v.fault == ProposalFault::UnknownWord && v.words.size() > 1) {
        QString words;
        for (std::size_t i = 0; i < v.words.size(); ++i) {
            if (i > 0)
                words += i + 1 == v.words.size() ? inLanguage(kAnd, language) : QStringLiteral(", ");
            words += QString::fromStdString(v.words[i]);
        }
        // Checked before filling so that nothing is filled into the empty pattern that no language
        // gives.
        return language == Language::None ? QString() : inLanguage(kUnknownWords, language).arg(words);
    }
    for (const FaultText& row : kFaults) {
        if (row.fault != v.fault)
            continue;
        QString text = inLanguage(row.phrase, language);
        // An empty text means there is no language; it is returned as is, unfilled.
        if (text.isEmpty())
            return text;
        // Only the faults listed here take arguments; the others keep their wording unchanged.
        switch (v.fault) {
        case ProposalFault::SquareTaken:
        case ProposalFault::BlankWithoutLetter:
        case ProposalFault::Gap:
            return text.arg(square(v.x, v.y));
        case ProposalFault::BoardLetterDiffers:
            // The two-argument arg fills %1 with the square and %2 with the letter in one pass, so
            // text placed in %1 is not scanned again for %2.
            return text.arg(square(v.x, v.y), QString(QChar::fromLatin1(v.letter)));
        case ProposalFault::NotWholeWord:
            return text.arg(QString::fromStdString(v.word));
        case ProposalFault::BadLetter:
        case ProposalFault::NotOnRack:
            return text.arg(QString(QChar::fromLatin1(v.letter)));
        case ProposalFault::UnknownWord:
            // An UnknownWord verdict with no word at all fills %1 with nothing.
            return text.arg(v.words.empty() ? QString() : QString::fromStdString(v.words.front()));
        default:
            return text;
        }
    }
    // A fault with no row in kFaults gives an empty text.
    return {};
}

QString topFound(Language language) { return inLanguage(kTop, language); }

namespace {

using K = ControlText::Kind;

// clang-format off
constexpr ControlText kPanel[] = {
    {"btn_duplicate", K::Caption, "Partie duplicate", "Duplicate game"},
    {"btn_duplicate", K::Hint, "Jouer les tirages de Motrane contre la montre, comparé au top de chaque coup", "Play Motrane's racks against the clock, scored against each turn's top"},
    {"GroupBox_duplicate", K::Caption, " Partie duplicate ", " Duplicate game "},
    {"Lbl_numero", K::Caption, "N° de partie", "Game number"},
    {"Edit_numero", K::Hint, "Le numéro d'une partie à rejouer ; vide : une partie au hasard", "The number of a game to play again; empty: a game at random"},
    {"Lbl_temps", K::Caption, "Temps par coup", "Time per turn"},
    {"Combo_temps", K::Hint, "Le temps donné pour chaque coup", "The time given for each turn"},
    {"btn_commencer", K::Caption, "Commencer", "Start"},
    {"btn_commencer", K::Hint, "Commencer une partie duplicate", "Start a duplicate game"},
    {"btn_retour", K::Caption, "Retour au sac", "Back to the bag"},
    {"btn_valider", K::Caption, "Valider", "Submit"},
    {"btn_valider", K::Hint, "Proposer le mot posé sur le plateau (Entrée)", "Propose the word laid on the board (Enter)"},
    {"btn_passer", K::Caption, "Passer", "Pass"},
    {"btn_passer", K::Hint, "Ne rien proposer pour ce coup", "Propose nothing for this turn"},
    {"btn_arreter", K::Caption, "Arrêter", "Stop"},
    {"btn_arreter", K::Hint, "Arrêter la partie duplicate", "Stop the duplicate game"},
    {"lbl_chrono", K::Hint, "Le temps qui reste pour ce coup", "The time left for this turn"},
    {"lbl_totaux", K::Hint, "Vos points, ceux des tops, et votre part des tops", "Your points, the tops' points, and your share of the tops"},
};
// clang-format on

constexpr int kTimeChoices[] = {1, 2, 3, 5, 0};

constexpr Phrase kNoLimit{"Sans limite", "No limit"};
constexpr Phrase kTurnTitle{"Partie %1 – tour %2", "Game %1 – turn %2"};
constexpr Phrase kGameOverTitle{"Partie %1 terminée", "Game %1 over"};
constexpr Phrase kTurnResult{"Tour %1 : %2. Top : %3, %4", "Turn %1: %2. Top: %3, %4"};
constexpr Phrase kPoints{"%1 points", "%1 points"};
constexpr Phrase kSummary{"Votre total : %1\nTotal des tops : %2\nPourcentage : %3 %\nTops trouvés : %4 sur %5",
                          "Your total: %1\nTops' total: %2\nShare of the tops: %3 %\nTops found: %4 of %5"};
constexpr Phrase kNoRack{"Partie terminée : il ne reste pas de quoi faire un tirage valable.",
                         "Game over: no valid rack can be drawn from the tiles left."};
constexpr Phrase kNoMove{"Partie terminée : le tirage ne permet aucun coup.", "Game over: the rack plays no move."};
constexpr Phrase kStop{"Arrêter la partie duplicate en cours ?", "Stop the duplicate game?"};
constexpr Phrase kBadNumber{"« %1 » n'est pas un numéro de partie : tapez un nombre entier, ou rien pour une partie au hasard.",
                            "\"%1\" is not a game number: type a whole number, or nothing for a game at random."};
constexpr Phrase kTimeUp{"Temps écoulé : ce qui est posé sur le plateau est proposé.",
                         "Time is up: what lies on the board is proposed."};
constexpr Phrase kPass{"Passe", "Pass"};
constexpr Phrase kHeaders[] = {
    {"Tour", "Turn"}, {"Tirage", "Rack"},  {"Votre coup", "Your move"}, {"Pts", "Pts"},
    {"Top", "Top"},   {"Pts", "Pts"},      {"Total", "Total"},          {"%", "%"},
};

}  // namespace

std::span<const ControlText> panelTexts() { return kPanel; }

std::span<const int> timeChoices() { return kTimeChoices; }

QString timeChoice(int minutes, Language language)
{
    if (language == Language::None)
        return {};
    // Minutes of 0 or less mean no limit, like the last entry of timeChoices. Other values read "5
    // min" in either language, but without a language the result is empty.
    return minutes <= 0 ? inLanguage(kNoLimit, language) : QStringLiteral("%1 min").arg(minutes);
}

QString turnTitle(unsigned long long game, int turn, Language language)
{
    const QString text = inLanguage(kTurnTitle, language);
    // Fills in the game number, then the turn: game 12, turn 3 reads "Game 12 – turn 3".
    return text.isEmpty() ? text : text.arg(game).arg(turn);
}

QString gameOverTitle(unsigned long long game, Language language)
{
    const QString text = inLanguage(kGameOverTitle, language);
    return text.isEmpty() ? text : text.arg(game);
}

// Writes a per-mille value as a percentage with one decimal, using the language's decimal mark:
// 734 gives 73,4 in French and 73.4 in English. Any language other than French, None included,
// gets the point.
QString percent(int permille, Language language)
{
    const QChar mark = language == Language::French ? QLatin1Char(',') : QLatin1Char('.');
    return QString::number(permille / 10) + mark + QString::number(permille % 10);
}

QString totals(int player, int tops, int permille, Language language)
{
    if (language == Language::None)
        return {};
    // For a player total of 120, a tops' total of 150 and 800 per mille, this reads "120 / 150
    // (80.0 %)" in English.
    return QStringLiteral("%1 / %2 (%3 %)").arg(player).arg(tops).arg(percent(permille, language));
}

QString turnResult(int turn, const ProposalVerdict& v, const QString& top, int topPoints, bool found,
                   Language language)
{
    const QString pattern = inLanguage(kTurnResult, language);
    if (pattern.isEmpty())
        return pattern;
    // The answer is the points followed by the top mark when the top was found, the points alone
    // for any other accepted move, and otherwise the refusal reason from verdict.
    QString answer;
    if (found)
        answer = inLanguage(kPoints, language).arg(v.points) + QLatin1Char(' ') + topFound(language);
    else if (v.accepted())
        answer = inLanguage(kPoints, language).arg(v.points);
    else
        answer = verdict(v, language);
    // The reasons end with a full stop; the pattern adds its own.
    if (answer.endsWith(QLatin1Char('.')))
        answer.chop(1);
    // After %1 takes the turn, the two-argument arg fills %2 and %3 with the answer and the top
    // word in one pass, and %4 takes the top's points last. For example, turn 4, a gap at J12 and
    // a top of ZEBRE for 42 reads "Turn 4: Square J12, between the tiles, is empty. Top: ZEBRE,
    // 42".
    return pattern.arg(turn).arg(answer, top).arg(topPoints);
}

QString summary(int player, int tops, int permille, int topsFound, int turns, Language language)
{
    const QString text = inLanguage(kSummary, language);
    // The five values fill the pattern in order: player total, tops' total, percentage from
    // percent, tops found, then turns.
    return text.isEmpty() ? text
                          : text.arg(player).arg(tops).arg(percent(permille, language)).arg(topsFound).arg(turns);
}

QString gameOverNoRack(Language language) { return inLanguage(kNoRack, language); }
QString gameOverNoMove(Language language) { return inLanguage(kNoMove, language); }
QString stopQuestion(Language language) { return inLanguage(kStop, language); }

QString badGameNumber(const QString& text, Language language)
{
    const QString pattern = inLanguage(kBadNumber, language);
    // The text the player typed is quoted back unchanged in %1.
    return pattern.isEmpty() ? pattern : pattern.arg(text);
}

QString fileProblem(const DuplicateFileProblem& problem, Language language)
{
    QString reason;
    // There is no break, so the whole table is scanned and the last matching row wins; an unknown
    // code leaves the reason empty.
    for (const FileProblemText& row : kFileProblems) {
        if (row.code == problem.code)
            reason = inLanguage(row.phrase, language);
    }
    // Only reasons with %1 take the detail, so a detail given with a reason that has no
    // placeholder, as with FileMissing, never appears in the text.
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(QString::fromStdString(problem.detail));
    if (reason.isEmpty() || problem.line == 0)
        return reason;
    return inLanguage(kFileLine, language).arg(QString::number(problem.line), reason);
}

QString timeUp(Language language) { return inLanguage(kTimeUp, language); }

QString recordHeader(int column, Language language)
{
    // Columns outside 0 to 7, the range of the eight headers, give an empty text instead of an
    // out-of-range read.
    if (column < 0 || column >= static_cast<int>(std::size(kHeaders)))
        return {};
    return inLanguage(kHeaders[column], language);
}

QString passWord(Language language) { return inLanguage(kPass, language); }

}  // namespace motrane::duplicateText
