#include "texts/DuplicateTexts.h"

#include "texts/Phrase.h"

namespace motrane::duplicateText {

namespace {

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
constexpr Phrase kNoBlank{"Il n'y a pas de joker sur le chevalet.", "There is no blank left on the rack."};
constexpr Phrase kAnd{" et ", " and "};
constexpr Phrase kTop{"Top !", "Top!"};

QString square(int x, int y) { return QChar(static_cast<char16_t>(u'A' + y - 1)) + QString::number(x); }

}  // namespace

QString verdict(const ProposalVerdict& v, Language language)
{
    if (v.fault == ProposalFault::NotOnRack && v.letter == '?')
        return inLanguage(kNoBlank, language);
    if (v.fault == ProposalFault::UnknownWord && v.words.size() > 1) {
        QString words;
        for (std::size_t i = 0; i < v.words.size(); ++i) {
            if (i > 0)
                words += i + 1 == v.words.size() ? inLanguage(kAnd, language) : QStringLiteral(", ");
            words += QString::fromStdString(v.words[i]);
        }
        return language == Language::None ? QString() : inLanguage(kUnknownWords, language).arg(words);
    }
    for (const FaultText& row : kFaults) {
        if (row.fault != v.fault)
            continue;
        QString text = inLanguage(row.phrase, language);
        if (text.isEmpty())
            return text;
        switch (v.fault) {
        case ProposalFault::SquareTaken:
        case ProposalFault::BlankWithoutLetter:
        case ProposalFault::Gap:
            return text.arg(square(v.x, v.y));
        case ProposalFault::BoardLetterDiffers:
            return text.arg(square(v.x, v.y), QString(QChar::fromLatin1(v.letter)));
        case ProposalFault::NotWholeWord:
            return text.arg(QString::fromStdString(v.word));
        case ProposalFault::BadLetter:
        case ProposalFault::NotOnRack:
            return text.arg(QString(QChar::fromLatin1(v.letter)));
        case ProposalFault::UnknownWord:
            return text.arg(v.words.empty() ? QString() : QString::fromStdString(v.words.front()));
        default:
            return text;
        }
    }
    return {};
}

QString topFound(Language language) { return inLanguage(kTop, language); }

}  // namespace motrane::duplicateText
