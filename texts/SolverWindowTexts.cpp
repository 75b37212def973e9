/*
 * Holds the board solver window's texts in both languages: a table of its controls' fixed
 * captions, hints and column heading, and a table of the messages the window writes as it runs,
 * read through solverMessage. The control table is handed out whole as a span. The message table
 * is searched row by row for the SolverMessage asked for, so its rows may come in any order and a
 * message without a row yields an empty string. Every string is a literal with static storage, so
 * the pointers and views returned stay valid for the program's life.
 */
#include "texts/InterfaceTexts.h"
#include "texts/SolverMessages.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

// A control may have one row per kind of text: rbTousLesMots has a caption row and a hint row, and
// ListView has a Column0 row for its first column's heading and, further down, a hint row, so its
// two rows are not next to each other. fleche_h and fleche_v carry the same hint in separate rows,
// one per control. The names mix upper- and lower-case prefixes, as Btn_chercher and btn_Valider
// show, so a name must be copied exactly as the control carries it.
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
    {"btn_tirage", K::Caption, "Tirage", "Draw"},
    {"btn_tirage", K::Hint, "Cliquer pour compléter la pioche avec des lettres du sac", "Click to complete the rack with tiles from the bag"},
    {"btn_auto", K::Hint, "Cliquer pour que Motrane joue une partie entière tout seul", "Click to let Motrane play a whole game alone"},
    {"lbl_lettres", K::Caption, "Lettres:", "Tiles:"},
    {"pioche_memo", K::Hint, "Les lettres du sac", "The tiles in the bag"},
    {"Memo1", K::Hint, "La partie telle qu'elle est enregistrée", "The game as it is saved"},
    {"GroupBox_sac", K::Caption, " Sac ", " Bag "},
    {"GroupBox_partie", K::Caption, "Partie", "Game"},
    {"ListViewPartie", K::Hint, "Les coups joués, du premier au dernier\nDb Clic pour revoir le plateau après un coup", "The moves played, from the first to the last\nDb Click to see the board as it was after a move"},
    {"btn_annuler", K::Caption, "Annuler", "Undo"},
    {"btn_retablir", K::Caption, "Rétablir", "Redo"},
    {"btn_gcg", K::Caption, "GCG", "GCG"},
    {"btn_gcg", K::Hint, "Échanger la partie avec d'autres programmes de Scrabble (fichiers GCG)", "Exchange the game with other Scrabble programs (GCG files)"},
    {"ImporterGcg", K::Caption, "Importer une partie (GCG)…", "Import a game (GCG)…"},
    {"ExporterGcg", K::Caption, "Exporter la partie (GCG)…", "Export game (GCG)…"},
};

// One row of kMessages: the message it answers and its two texts. It has no control name or kind,
// because these texts are picked by solverMessage rather than set on a named control.
struct MessageText {
    SolverMessage message;
    const char* french;
    const char* english;
};

// Row order does not matter to the lookup, which matches on the message field: ReplaceTitle and
// ReplaceQuestion sit last here although they come before RecordTurn in the enum. Only the first
// row for a message is ever read, so a second row for the same message would be ignored.
// Placeholders %1, %2 and %3 must appear in both languages so that one set of arguments fills
// either text; for FileNotAGame, %1 is the file, %2 the line and %3 the column.
constexpr MessageText kMessages[] = {
    {SolverMessage::ValuePrefix, "Valeur: ", "Value: "},
    {SolverMessage::TileRemoveHint, "Cliquer pour retirer la lettre", "Click to put the letter off"},
    {SolverMessage::TileBlankHint, "Clic droit pour un Joker", "Right-Click to switch blank"},
    {SolverMessage::NoArrow, "Veuillez placer la flèche sur une case inocuppée.", "Please put the arrow on a free space"},
    {SolverMessage::NoLetters, "Veuillez saisir des lettres pour la recherche.", "Please type some letters for search."},
    {SolverMessage::StopCaption, "Arrêter", "Stop"},
    {SolverMessage::StopHint, "Cliquer pour stopper la recherche en cours", "Click to stop searching"},
    {SolverMessage::SearchComplete, " Recherche terminée.", " Search complete."},
    {SolverMessage::WordsFound, " Mots trouvés: ", " Words found: "},
    {SolverMessage::BestScore, " - Meilleur score: ", " - Best score: "},
    {SolverMessage::BestWord, " - Mot: ", " - Word: "},
    {SolverMessage::WordColumn, " Mot", " Word"},
    {SolverMessage::AutoPlayFirst, "Jeu automatique", "Automatic play"},
    {SolverMessage::AutoPlayRunning, "Arrêter de jouer", "Stop playing"},
    {SolverMessage::AutoPlayAgain, "Jouer tout seul", "Play alone"},
    {SolverMessage::Score, "Score: ", "Score: "},
    {SolverMessage::GameOver, "fini", "Game over"},
    {SolverMessage::SaveTitle, "Enregistrer la partie en cours", "Save the current game"},
    {SolverMessage::OpenTitle, "charger une partie enregistrée", "Load a stored game"},
    {SolverMessage::FileFilter, "Fichiers Motrane (*.mtp)", "Motrane files (*.mtp)"},
    {SolverMessage::ProposedName, "Partie_Motrane.mtp", "Game_Motrane.mtp"},
    {SolverMessage::UnsavedTitle, "Partie non sauvegardée", "Game not saved"},
    {SolverMessage::UnsavedQuestion, "Voulez-vous sauvegarder la partie en cours?", "Do you want to save the current game?"},
    {SolverMessage::ErrorTitle, "Erreur", "Error"},
    {SolverMessage::FileMissing, "Le fichier « %1 » n'existe pas.", "The file \"%1\" does not exist."},
    {SolverMessage::FileNotRegular, "« %1 » n'est pas un fichier de partie.", "\"%1\" is not a game file."},
    {SolverMessage::FileTooLarge, "Le fichier « %1 » est bien trop grand pour être une partie Motrane.", "The file \"%1\" is far too large to be a Motrane game."},
    {SolverMessage::FileUnreadable, "Le fichier « %1 » ne peut pas être lu.", "The file \"%1\" cannot be read."},
    {SolverMessage::FileNotAGame, "Le fichier « %1 » n'est pas une partie Motrane valide (ligne %2, colonne %3).\nLe plateau n'a pas été modifié.", "The file \"%1\" is not a valid Motrane game (line %2, column %3).\nThe board was left as it was."},
    {SolverMessage::SaveFailed, "La partie n'a pas pu être enregistrée dans « %1 ».\nLe fichier existant n'a pas été modifié.", "The game could not be saved to \"%1\".\nThe existing file was left as it was."},
    {SolverMessage::RecordTurn, "Tour", "Turn"},
    {SolverMessage::RecordPlayer, "Joueur", "Player"},
    {SolverMessage::RecordRack, "Tirage", "Rack"},
    {SolverMessage::RecordWord, "Mot", "Word"},
    {SolverMessage::RecordPosition, "Pos.", "Pos."},
    {SolverMessage::RecordPoints, "Pts", "Pts"},
    {SolverMessage::RecordTotal, "Total", "Total"},
    {SolverMessage::RecordPass, "(passe)", "(pass)"},
    {SolverMessage::RecordExchange, "(échange %1)", "(exchange %1)"},
    {SolverMessage::RecordWithdrawn, "%1 (retiré)", "%1 (withdrawn)"},
    {SolverMessage::RecordChallengeBonus, "(bonus de contestation)", "(challenge bonus)"},
    {SolverMessage::RecordEndRack, "(reste %1)", "(left on rack %1)"},
    {SolverMessage::RecordTimePenalty, "(pénalité de temps)", "(time penalty)"},
    {SolverMessage::UndoTip, "Annuler: %1 (Ctrl+Z)", "Undo: %1 (Ctrl+Z)"},
    {SolverMessage::RedoTip, "Rétablir: %1 (Ctrl+Maj+Z ou Ctrl+Y)", "Redo: %1 (Ctrl+Shift+Z or Ctrl+Y)"},
    {SolverMessage::NothingToUndo, "Rien à annuler", "Nothing to undo"},
    {SolverMessage::NothingToRedo, "Rien à rétablir", "Nothing to redo"},
    {SolverMessage::StepTileLaid, "la lettre posée", "the tile laid"},
    {SolverMessage::StepTileRemoved, "la lettre retirée", "the tile taken off"},
    {SolverMessage::StepBlankSwitched, "le joker changé", "the blank switched"},
    {SolverMessage::StepWordTyped, "le mot tapé", "the word typed"},
    {SolverMessage::StepMovePlayed, "le coup joué", "the move played"},
    {SolverMessage::StepAutomaticTurn, "le tour de jeu automatique", "the turn of automatic play"},
    {SolverMessage::StepRackDrawn, "le tirage", "the draw"},
    {SolverMessage::StepBoardCleared, "le plateau vidé", "the board cleared"},
    {SolverMessage::StepGameLoaded, "la partie chargée", "the game loaded"},
    {SolverMessage::StepGcgImported, "la partie importée", "the game imported"},
    {SolverMessage::FinalScore, "Score final: %1 (tours joués: %2).", "Final score: %1 (turns played: %2)."},
    {SolverMessage::NoMove, " Ce mot n'est pas un coup: %1.", " This word is no move: %1."},
    {SolverMessage::MoveRecorded, " Coup noté: %1, %2 points.", " Move recorded: %1, %2 points."},
    {SolverMessage::UnknownWords, " Mots absents du dictionnaire: %1.", " Words not in the word list: %1."},
    {SolverMessage::NoNewTile, "aucune lettre nouvelle", "no new tile"},
    {SolverMessage::TileChanged, "une lettre déjà posée a changé", "a tile already on the board changed"},
    {SolverMessage::NotInOneLine, "les lettres ne sont pas sur une même ligne", "the tiles are not in one line"},
    {SolverMessage::GapInMove, "une case vide sépare les lettres", "an empty square lies between the tiles"},
    {SolverMessage::NotConnected, "le mot ne touche aucune lettre (le premier coup passe par H8)", "the word touches no tile (the first move covers H8)"},
    {SolverMessage::NoWordFormed, "aucun mot de deux lettres ou plus", "no word of two letters or more"},
    {SolverMessage::TooManyTiles, "plus de sept lettres nouvelles", "more than seven new tiles"},
    {SolverMessage::NotOnRack, "le tirage n'a pas ces lettres", "the rack lacks these tiles"},
    {SolverMessage::ReplaceTitle, "Confirmer l'enregistrement", "Confirm save"},
    {SolverMessage::ReplaceQuestion, "Le fichier « %1 » existe déjà.\nVoulez-vous le remplacer?", "The file \"%1\" already exists.\nDo you want to replace it?"},
};

}  // namespace

// The span covers every row of kSolverWindow, its length fixed by the array at compile time.
std::span<const ControlText> solverWindowTexts() { return kSolverWindow; }

// Each call makes a linear scan of kMessages, comparing the message field row by row until the
// first match.
const char* solverMessage(SolverMessage message, Language language)
{
    // No language gives an empty string before any search, just as inLanguage in Phrase.h gives an
    // empty QString for Language::None.
    if (language == Language::None)
        return "";
    // The first row whose message matches decides. The ternary picks French only for
    // Language::French; with None already handled, every other language value gets the English
    // text.
    for (const MessageText& row : kMessages) {
        if (row.message == message)
            return language == Language::French ? row.french : row.english;
    }
    // Reached when no row names the message; returning an empty literal rather than null keeps the
    // result a valid C string, so callers need no null check.
    return "";
}

}  // namespace motrane
