/*
 * Defines the import dialog's control table and the import_texts phrases. The table is reached
 * through importDialogTexts and read with textOf, one control name and kind at a time. The phrases
 * hold a French and an English text each, and the import and the return to the bundled list fill
 * their "%1" to "%5" with files, folders, list names and counts.
 */
#include "texts/ImportTexts.h"

#include "texts/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

// Btn_parcourir has two rows, a Caption and a Hint. textOf matches on the kind as well as the
// name, so each row is found on its own. The group box caption keeps a space at each end, as the
// main window's group boxes do.
constexpr ControlText kImportDialog[] = {
    {"ImportListDialog", K::Caption, "Importer une liste de mots", "Import a word list"},
    {"Lbl_fichier", K::Caption, "Fichier de la liste (un mot par ligne) :", "Word list file (one word per line):"},
    {"Btn_parcourir", K::Caption, "Parcourir…", "Browse…"},
    {"Btn_parcourir", K::Hint, "Choisir le fichier à importer", "Choose the file to import"},
    {"GroupBox_liste", K::Caption, " Remplacer la liste ", " Replace the list "},
    {"Radio_ODS", K::Caption, "ODS (français)", "ODS (French)"},
    {"Radio_SOW", K::Caption, "SOWPODS (anglais)", "SOWPODS (English)"},
    {"Radio_TWL", K::Caption, "TWL (anglais)", "TWL (English)"},
    {"Lbl_regles", K::Caption,
     "Majuscules ou minuscules, fins de ligne LF ou CR LF. Les lignes qui ne sont pas des mots "
     "de 2 à 15 lettres A à Z sont ignorées et comptées ; les doublons ne comptent qu'une fois. "
     "La liste fournie avec Motrane reste disponible.",
     "Any case, LF or CR LF line ends. Lines that are not words of 2 to 15 letters A to Z are "
     "skipped and counted; a word met twice counts once. The list bundled with Motrane stays "
     "available."},
    {"Btn_importer", K::Caption, "Importer", "Import"},
    {"Btn_annuler", K::Caption, "Annuler", "Cancel"},
};

}  // namespace

// The span views the constexpr array at namespace scope, so it stays valid for the whole run. Each
// call returns the same rows in the same order.
std::span<const ControlText> importDialogTexts() { return kImportDialog; }

}  // namespace motrane

namespace motrane::import_texts {

// Used as the title of the file dialog that picks the list to import.
const Phrase kChooseFileTitle{"Choisir une liste de mots", "Choose a word list"};
// Each text follows the file dialog filter form "Name (patterns)", with ";;" between filters. The
// first filter keeps the three word list extensions and the second accepts any file.
const Phrase kTextFileFilter{"Listes de mots (*.txt *.lst *.dic);;Tous les fichiers (*)",
                             "Word lists (*.txt *.lst *.dic);;All files (*)"};

// Ends with three dots and no space, as the loading messages of the main window do.
const Phrase kImporting{"Importation de la liste de mots en cours...", "Importing the word list..."};

const Phrase kImportedTitle{"Liste importée", "Word list imported"};
// The five placeholders come in a fixed order: list, folder, words kept, lines skipped,
// duplicates. With "ODS", "C:/data", 380000, 12, 3 the English text reads "Words kept: 380000",
// then "Lines skipped: 12", then "Duplicates: 3" on its own lines. The "\n\n" leaves one blank
// line before the counts.
const Phrase kImportedCounts{"La liste %1 a été écrite dans « %2 ».\n\n"
                             "Mots gardés : %3\nLignes ignorées : %4\nDoublons : %5",
                             "The %1 list has been written to \"%2\".\n\n"
                             "Words kept: %3\nLines skipped: %4\nDuplicates: %5"};
// Either this text or kImportedForLater follows the counts. Which one depends on whether the
// imported list is the one in use.
const Phrase kImportedInUse{"Elle est maintenant en service.", "It is now in use."};
const Phrase kImportedForLater{"Elle servira dès que vous choisirez cette liste dans « Langue et Dictionnaire ».",
                               "It is used as soon as you choose that list in \"Language and Dictionary\"."};

// Each refusal reason below stands under this title.
const Phrase kImportFailedTitle{"Importation impossible", "Import failed"};
const Phrase kMissing{"Le fichier « %1 » n'existe pas.", "The file \"%1\" does not exist."};
const Phrase kNotRegularFile{"« %1 » n'est pas un fichier ordinaire (c'est un dossier, un tube ou un périphérique).",
                             "\"%1\" is not an ordinary file (it is a folder, a pipe or a device)."};
// "%2" is the size limit in MiB. The text takes a size over it as proof that the file is no word
// list.
const Phrase kTooLarge{"Le fichier « %1 » dépasse %2 Mio : ce n'est pas une liste de mots.",
                       "The file \"%1\" is larger than %2 MiB: it is not a word list."};
const Phrase kUnreadable{"Le fichier « %1 » ne peut pas être lu.", "The file \"%1\" cannot be read."};
const Phrase kBinary{"Le fichier « %1 » n'est pas un fichier texte.", "The file \"%1\" is not a text file."};
const Phrase kEmpty{"Le fichier « %1 » est vide.", "The file \"%1\" is empty."};
// Takes two placeholders: the file and the number of lines skipped.
const Phrase kNoWord{"Le fichier « %1 » ne contient aucun mot de 2 à 15 lettres A à Z (%2 lignes ignorées).",
                     "The file \"%1\" holds no word of 2 to 15 letters A to Z (%2 lines skipped)."};
const Phrase kCannotWrite{"Impossible d'écrire dans le dossier « %1 ».", "Cannot write in the folder \"%1\"."};
// Follows every refusal reason, so it carries no placeholder.
const Phrase kListUnchanged{"La liste en service n'a pas changé.", "The list in use is unchanged."};

const Phrase kBundledTitle{"Liste fournie", "Bundled list"};
// The "\n\n" sets the warning about deletion apart as its own paragraph. "%1" is the name of the
// list.
const Phrase kBundledQuestion{"Revenir à la liste %1 fournie avec Motrane ?\n\nLa liste importée sera supprimée.",
                              "Go back to the %1 list bundled with Motrane?\n\nThe imported list will be deleted."};
const Phrase kBundledDone{"La liste %1 fournie avec Motrane est de nouveau en service.",
                          "The %1 list bundled with Motrane is in use again."};
// Ends with the same sentence as kListUnchanged, so this failure needs no second text after it.
const Phrase kBundledFailed{"Impossible de retirer la liste importée du dossier « %1 ». La liste en service n'a pas changé.",
                            "Cannot remove the imported list from the folder \"%1\". The list in use is unchanged."};

}  // namespace motrane::import_texts
