#include "texts/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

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

}  // namespace

std::span<const ControlText> mainWindowTexts() { return kMainWindow; }

}  // namespace motrane
