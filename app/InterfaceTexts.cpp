/*
 * Holds the French and English texts of four windows' controls. Each window has a table whose rows
 * give a control's name, the kind of text (caption, hint or first list column) and that text in
 * French, then in English. The tables are constexpr arrays with static storage, and the four
 * functions hand them out as spans, so callers read them without copying and may keep the spans
 * for the life of the program. A control has one row per kind of text it takes, and a name found
 * in two tables carries each table's own wording, as rbMotsPlusLongs shows.
 */
#include "app/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

// Rows follow the main window panel by panel: rack, first and second fixed letter, letter
// sequence, word size, word check and results, then the tab captions and the menu entries. A
// control that has both a caption and a hint has two rows with the same name side by side, while
// edit fields have only hints. The two fixed-letter panels repeat the same wording under different
// control names, such as Edit4 and Edit6 or RadioButton4 and RadioButton6, so a change to one
// panel's wording needs the matching row in the other. Group-box captions carry a space at each
// end in both languages.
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
    {"ApparencedeMotrane1", K::Caption, "Apparence de Motrane", "Motrane appearance"},
    {"Standard1", K::Caption, "Standard", "Standard"},
    {"Onglets1", K::Caption, "Compacte", "Compact"},
    {"Verticale1", K::Caption, "Verticale", "Vertical"},
    {"Fentretoujoursaudessus1", K::Caption, "Fenêtre toujours au dessus", "Keep Motrane window in front"},
};

// Rows for the solver window: hints on the board picture and its two direction arrows, then the
// rack-and-board group, the search group, the results list and the waiting message. ListView has
// two rows far apart: Column0 gives the title of its first column, and Hint gives its tool tip.
// Two texts hold "\n" and so take two lines: the list hint and the waiting label. rbMotsDe and
// rbMotsDeA share the French caption "Mots de" but differ in English, and Btn_chercher and
// btn_Valider share the caption "Chercher" but not their hints. Some English strings begin with a
// space that the French ones lack.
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

// All seven rows are captions, so no control in this window gets a hint from the table. The three
// label captions end in a colon in both languages.
constexpr ControlText kDownloadWindow[] = {
    {"TFormTele", K::Caption, "Téléchargement de Motrane", "Motrane download"},
    {"StatusPanel", K::Caption, "Cliquez pour télécharger Motrane", "Click to download Motrane"},
    {"GroupBoxTele", K::Caption, "Progression du téléchargement", "Download progress"},
    {"BtnTele", K::Caption, "Télécharger", "Download"},
    {"LblTaille", K::Caption, "Quantité téléchargée:", "Quantity downloaded:"},
    {"LblDelai", K::Caption, "Temps écoulé:", "Elapsed time:"},
    {"LblTempsRestant", K::Caption, "Temps restant estimé:", "Estimated remaining time:"},
};

// Two label captions only; the English " Word searched:" begins with a space that the French does
// not.
constexpr ControlText kWebPageWindow[] = {
    {"LblDictionnaire", K::Caption, "Dictionnaire:", "Dictionary:"},
    {"LblMot", K::Caption, "Mot recherché:", " Word searched:"},
};

}  // namespace

// The span takes its size from the array's initializer at compile time, so adding or removing a
// row needs no change here.
std::span<const ControlText> mainWindowTexts() { return kMainWindow; }
// Same as above for the solver window's table.
std::span<const ControlText> solverWindowTexts() { return kSolverWindow; }
// Same as above for the download window's table.
std::span<const ControlText> downloadWindowTexts() { return kDownloadWindow; }
// Same as above for the web page window's table.
std::span<const ControlText> webPageWindowTexts() { return kWebPageWindow; }

}  // namespace motrane
