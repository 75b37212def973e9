/*
 * Holds the About box's French and English texts: a table of captions keyed by control name, and
 * two patterns whose %1 is filled by the caller.
 */
#include "texts/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

constexpr ControlText kAboutBox[] = {
    {"FormAbout", K::Caption, " A propos de Motrane ", " About Motrane "},
    {"Label_listes", K::Caption,
     "Les listes ODS et TWL fournies ne sont pas les listes officielles : importez la vôtre depuis "
     "« Langue et Dictionnaire ».",
     "The bundled ODS and TWL lists are stand-ins, not the official lists: import yours from "
     "\"Language and Dictionary\"."},
    {"LinkLabel1", K::Caption, "Télécharger Motrane", "Download Motrane"},
    {"LinkLabel3", K::Caption, "Visiter le site de Motrane", "Visit Motrane site"},
    {"Button1", K::Caption, "Fermer", "Close"},
};

}  // namespace

std::span<const ControlText> aboutBoxTexts() { return kAboutBox; }

// The pattern is returned unfilled; its %1 is left for the caller.
TextPattern aboutVersionLine()
{
    return {"Motrane %1, l'assistant de recherche de mots", "Motrane %1, the word-search assistant"};
}

TextPattern aboutCreditLine()
{
    return {"© L'équipe Motrane - Dernière version: %1", "© The Motrane team - Last version: %1"};
}

}  // namespace motrane
