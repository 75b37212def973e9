/*
 * Defines the main window's start, loading and skin phrases, each holding a French text and an
 * English text. Some are whole messages. Others are pieces that are joined into one: a folder list
 * heading, a line suffix, and the reasons that fill "%2" of kSkinNotApplied.
 */
#include "texts/MainWindowMessages.h"

namespace motrane::main_texts {

const Phrase kIncorrectInstallationTitle{"Installation incorrecte", "Incorrect installation"};
const Phrase kIncorrectInstallation{"Motrane n'est pas correctement installé.\nVeuillez le réinstaller.",
                                    "Motrane is not correctly installed.\nPlease re-install it."};
const Phrase kRightsTitle{"Droits insuffisants", "Unsufficient rights"};
const Phrase kRights{"Vous n'avez pas les droits suffisants pour écrire des fichiers dans le répertoire de Motrane.\n\n"
                     "Le programme a besoin d'écrire des fichiers dans ce répertoire pour fonctionner correctement.",
                     "You don't have enough rigths to write files in Motrane directory.\n\n"
                     "Motrane needs to write some files in its own directory to work correctly."};
// Starts with two line breaks, so it is added to the end of kRights and the folders follow it.
const Phrase kFoldersTried{"\n\nDossiers essayés :", "\n\nFolders tried:"};

// "%1" is the word length. This status text is shown once for each length while the lists load.
const Phrase kLoadingLength{"Chargement des mots de %1 lettres en cours...", "Loading %1-letters words..."};
const Phrase kLoadComplete{"Chargement des mots terminé.", "Load of words complete"};
const Phrase kLoadFailed{"Erreur lors du chargement des dictionnaires", "Error while loading dictionnaries"};

// "%1" is the skin's name. "%2" takes one reason below, followed by kSkinLine where the problem
// has a line.
const Phrase kSkinNotApplied{"Thème \"%1\" non appliqué (%2): le thème en cours est conservé.",
                             "Skin \"%1\" not applied (%2): the current skin is kept."};
const Phrase kSkinLine{", ligne %1", ", line %1"};
const Phrase kSkinMissing{"fichier introuvable", "file not found"};
const Phrase kSkinUnreadable{"fichier illisible", "file cannot be read"};
const Phrase kSkinTooLarge{"fichier trop volumineux", "file too large"};
// The reasons start in lower case and end with no stop, because they sit inside the brackets of
// kSkinNotApplied.
const Phrase kSkinNotText{"ce n'est pas un texte UTF-8", "not UTF-8 text"};
const Phrase kSkinNoHeader{"en-tête [Skin] absent", "no [Skin] header"};
const Phrase kSkinUnsupportedFormat{"format non pris en charge", "unsupported format"};
const Phrase kSkinBadLine{"ligne incomprise", "line not understood"};
const Phrase kSkinBadColour{"couleur invalide", "invalid colour"};
const Phrase kSkinMissingColour{"couleur manquante", "missing colour"};
const Phrase kSkinUnknownColour{"couleur inconnue", "unknown colour"};
const Phrase kSkinNoStyleSheet{"feuille de style absente", "no style sheet"};
const Phrase kSkinBadStyleSheet{"feuille de style mal formée", "malformed style sheet"};

}  // namespace motrane::main_texts
