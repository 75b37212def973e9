#include "texts/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

constexpr ControlText kSolverWindow[] = {
    {"fond", K::Hint, "Cliquer sur une case pour taper un mot", "Click on a square to type a word"},
    {"fleche_h", K::Hint, "Cliquer pour changer la direction", "Click to switch the direction"},
    {"fleche_v", K::Hint, "Cliquer pour changer la direction", "Click to switch the direction"},
    {"GroupBox_pioche", K::Caption, " Pioche et Plateau ", " Rack and board "},
    {"Lbl_pioche", K::Caption, "Lettres à placer", "Letters to play"},
    {"Edit_pioche", K::Hint, "Tapez les lettres de la pioche (Espace pour les jokers)", "Type the letters on the rack (Space for blanks)"},
    {"Lbl_mot", K::Caption, "Placer un  mot", "Place a word"},
    {"Edit_mot", K::Hint, "Tapez le mot à placer à l'endroit de la flèche sur le plateau", "Type the word to place at the position of the arrow on the board"},
    {"Lbl_def", K::Caption, "Définition du mot", "Definition of word"},
    {"Edit_def", K::Hint, "Tapez un mot pour obtenir sa définition", "Type a word to get its definition"},
    {"GroupBox_Recherche", K::Caption, " Recherche de mots ", " Search for words "},
    {"rbTousLesMots", K::Caption, "Tous les mots", "All words"},
    {"rbTousLesMots", K::Hint, "Cocher pour trouver tous les mots possibles", "Check to search for all possible words"},
    {"rbMotsPlusLongs", K::Caption, "Mots les plus longs", "Longest words"},
    {"rbMotsPlusLongs", K::Hint, "Cocher pour trouver les mots les plus longs", "Check to search for the longest words only"},
    {"rbMotsDe", K::Caption, "Mots de", " W. long"},
    {"rbMotsDe", K::Hint, "Cocher pour trouver tous les mots d'une longueur définie", "Check to search for words long as specified"},
    {"rbMotsDeA", K::Caption, "Mots de", " W. from"},
    {"rbMotsDeA", K::Hint, "Cocher pour trouver tous les mots dans la fourchette de longueurs", "Check to search for words long as specified by interval"},
    {"Lbl_long", K::Caption, "lettres", "letters"},
    {"Lbl_longA1", K::Caption, "à", "to"},
    {"Lbl_longA2", K::Caption, "lettres", "letters"},
    {"Btn_chercher", K::Caption, "Chercher", "Search"},
    {"Btn_chercher", K::Hint, "Cliquer pour rechercher les mots possibles sur le plateau", "Click to search for possible words to place on the board"},
    {"Btn_mot_choisi", K::Caption, "Placer le mot choisi", "Place selected word"},
    {"Btn_mot_choisi", K::Hint, "Cliquer pour placer le mot sélectionné sur le plateau", "Click to place the selected word on the board"},
    {"btn_open", K::Caption, "Charger une partie", "Load a game"},
    {"btn_open", K::Hint, "Cliquer pour recharger une partie préalablement enregistrée", "Click to restore a game previously stored"},
    {"btn_save", K::Caption, "Sauvegarder la partie", "Save this game"},
    {"btn_save", K::Hint, "Cliquer pour sauvegarder la partie en cours", "Click to save this game on disk"},
    {"Btn_vider", K::Caption, "Vider le plateau", "Clear the board"},
    {"Btn_vider", K::Hint, "Cliquer pour retirer toutes les lettres sur le plateau", "Click to clear the current game"},
    {"GroupBox_resultats", K::Caption, "Résultats", "Results"},
    {"ListView", K::Column0, "Mot", " Word"},
    {"Lbl_def2", K::Caption, "Définition du mot", "Definition of word"},
    {"Edit_def2", K::Hint, "Tapez un mot pour obtenir sa définition", "Type a word to get its definition"},
    {"btn_Valider", K::Caption, "Chercher", "Search"},
    {"btn_Valider", K::Hint, "Cliquer pour obtenir la définition du mot", "Click to get the definition of the word"},
    {"ListView", K::Hint, "Sélectionnez un mot pour le prévisualiser sur le plateau\nDb Clic pour le placer", "Select a word to visualize it on the board\nDb Click to place it"},
    {"LblAttente", K::Caption, "Recherche de mots en cours...\nVeuillez patienter.", "Searching for the words in progress...\nPlease wait."},
    {"BtnAttente", K::Caption, "Arrêter", "Stop"},
};

}  // namespace

std::span<const ControlText> solverWindowTexts() { return kSolverWindow; }

}  // namespace motrane
