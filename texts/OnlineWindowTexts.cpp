/*
 * Holds the French and English texts of the download window, the web page window and its fallback
 * notice as tables of control rows, and defines the phrases these windows assemble while they
 * work. Each row pairs a control's object name and a kind of text with both languages. The three
 * functions below hand the tables out as spans over static arrays, so the views stay valid for the
 * program's life. Several phrases are meant to be joined with a word, a version or a value, which
 * is why they begin or end with a space.
 */
#include "texts/InterfaceTexts.h"
#include "texts/OnlineTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

// The first field must equal the object name the control received through named() or
// makeControl(), the name by which the language switch finds it, so a control and its row must be
// renamed together.
constexpr ControlText kDownloadWindow[] = {
    {"TFormTele", K::Caption, "Téléchargement de Motrane", "Motrane download"},
    {"StatusPanel", K::Caption, "Cliquez pour télécharger Motrane", "Click to download Motrane"},
    {"GroupBoxTele", K::Caption, "Progression du téléchargement", "Download progress"},
    {"BtnTele", K::Caption, "Télécharger", "Download"},
    {"LblTaille", K::Caption, "Quantité téléchargée:", "Quantity downloaded:"},
    {"LblDelai", K::Caption, "Temps écoulé:", "Elapsed time:"},
    {"LblTempsRestant", K::Caption, "Temps restant estimé:", "Estimated remaining time:"},
};

// The last four rows set hints rather than captions, and the shortcut written in each hint is
// plain text, so changing a key binding means changing both strings here.
constexpr ControlText kWebPageWindow[] = {
    {"LblDictionnaire", K::Caption, "Dictionnaire:", "Dictionary:"},
    {"LblMot", K::Caption, "Mot recherché:", " Word searched:"},
    {"EdDictionnaireButton", K::Hint, "Chercher la définition du mot", "Look up the word"},
    {"BtnPagePrecedente", K::Hint, "Page précédente (Alt+Gauche)", "Previous page (Alt+Left)"},
    {"BtnPageSuivante", K::Hint, "Page suivante (Alt+Droite)", "Next page (Alt+Right)"},
    {"BtnEnregistrerPage", K::Hint, "Enregistrer la page (Ctrl+S)", "Save the page (Ctrl+S)"},
};

// The notice that stands for a page of the network where the embedded web engine cannot start.
constexpr ControlText kTextPageBrowser[] = {
    {"LblPageNotice", K::Caption,
     "Cette page ne peut pas être affichée dans Motrane : le navigateur intégré n'a pas pu "
     "démarrer sur cet ordinateur. Vous pouvez l'ouvrir dans votre navigateur habituel.",
     "This page cannot be shown inside Motrane: the built-in browser could not start on this "
     "computer. You can open it in your usual web browser."},
    {"BtnOuvrirNavigateur", K::Caption, "Ouvrir dans le navigateur", "Open in web browser"},
};

}  // namespace

// Each function returns a span over the whole static array, so its length follows the table as
// rows are added or removed.
std::span<const ControlText> textPageBrowserTexts() { return kTextPageBrowser; }
std::span<const ControlText> downloadWindowTexts() { return kDownloadWindow; }
std::span<const ControlText> webPageWindowTexts() { return kWebPageWindow; }

namespace online_texts {

// These const definitions get external linkage only because OnlineTexts.h, included above,
// declares them extern; without that declaration a namespace-scope const would be private to this
// file and other files could not link to it.
const Phrase kDefinitionCaption{"Définition du mot \"", "Définition of word \""};
const Phrase kHelpCaption{"Utilisation de Motrane", "How to use Motrane"};
// A file name in each language rather than a sentence, so each language opens its own help page in
// the folder Aide.
const Phrase kHelpPage{"Motrane_Aide.htm", "Motrane_Help.htm"};
// Joined as kSearchingStatus, the word, then kSearchingStatusEnd: for the word CHAT in English
// this reads  Searching definition for "CHAT" ... so the escaped quote here opens the word and the
// one in kSearchingStatusEnd closes it.
const Phrase kSearchingStatus{" Recherche de \"", " Searching definition for \""};
const Phrase kSearchingStatusEnd{"\" en cours...", "\" ..."};
const Phrase kBrowserOpened{"L'adresse a été confiée au navigateur du système. S'il ne s'ouvre pas, copiez l'adresse ci-dessus dans un navigateur.",
                            "The address was handed to the system's web browser. If none opens, copy the address above into a web browser."};
const Phrase kNoBrowser{"Aucun navigateur n'a pu être ouvert sur ce système : copiez l'adresse ci-dessus dans un navigateur.",
                        "No web browser could be opened on this system: copy the address above into a web browser."};
const Phrase kSiteUnreachable{"La page n'a pas pu être chargée : pas de connexion au site %1.",
                              "The page could not be loaded: the site %1 cannot be reached."};
const Phrase kUnreachableAddress{"Adresse demandée :", "Address asked for:"};
const Phrase kSavePageTitle{"Enregistrer la page", "Save the page"};
const Phrase kSavePageFilter{"Pages web (*.html *.htm)", "Web pages (*.html *.htm)"};
const Phrase kSavePageFailedTitle{"Erreur", "Error"};
// Each language keeps its own quotation marks, guillemets in French and double quotes in English,
// around the same single placeholder %1.
const Phrase kSavePageNotCreated{"Le fichier « %1 » ne peut pas être créé.", "The file \"%1\" cannot be created."};
const Phrase kPageNotDownloaded{"La page internet ne peut être téléchargée", "Impossible to download internet page"};
const Phrase kPageNotDownloadedTitle{"Error", "Error"};

const Phrase kNewVersionMenu{"Nouvelle version", "New version"};
// The trailing space in this phrase and the next keeps it apart from the version appended right
// after it.
const Phrase kDownloadNewVersion{"Télécharger la nouvelle version ", "Download the new version "};
const Phrase kDownloadCaption{"Téléchargement de Motrane ", "Download Motrane "};

const Phrase kDownloadButton{"Télécharger", "Download"};
const Phrase kCancelButton{"Annuler", "Cancel"};
const Phrase kDownloadInProgress{"Téléchargement en cours...", "Download in progress..."};
const Phrase kDownloadIncomplete{"Téléchargement interrompu", "Download incomplete"};
const Phrase kDownloadComplete{"Téléchargement terminé", "Download complete"};
const Phrase kDownloadFailed{"Le fichier n'a pas pu être téléchargé", "The file can not be downloaded"};
const Phrase kDownloadFailedTitle{"Téléchargement de Motrane", "Motrane download"};
// The first line break ends the line before the folder, and the two after %2 leave a blank line
// before the question; %1 is the file and %2 its folder, in that order in both languages.
const Phrase kInstallerQuestion{
    "Le fichier %1 a été téléchargé dans le dossier\n%2\n\n"
    "Voulez-vous ouvrir ce dossier pour lancer l'installation? Motrane se fermera.",
    "The file %1 has been downloaded to the folder\n%2\n\n"
    "Do you want to open this folder to start the installation? Motrane will close."};
const Phrase kInstallerTitle{"Installation de Motrane", "Motrane Installation"};
const Phrase kInstallerNotOpened{"Le fichier n'a pas pu être ouvert", "The file can not be opened"};

// Each label ends with a space because its value follows directly; kByteUnit follows the quantity,
// and kRateLink, spaced on both sides, sits before the rate.
const Phrase kQuantityLabel{"Quantité téléchargée: ", "Quantity downloaded: "};
const Phrase kElapsedLabel{"Temps écoulé: ", "Elapsed time: "};
const Phrase kRemainingLabel{"Temps restant estimé: ", "Estimated remaining time: "};
const Phrase kByteUnit{"o", "B"};
const Phrase kRateLink{" à ", " at "};

}  // namespace online_texts

}  // namespace motrane
