#include "texts/InterfaceTexts.h"

namespace motrane {

namespace {

using K = ControlText::Kind;

constexpr ControlText kDownloadWindow[] = {
    {"TFormTele", K::Caption, "Téléchargement de Motrane", "Motrane download"},
    {"StatusPanel", K::Caption, "Cliquez pour télécharger Motrane", "Click to download Motrane"},
    {"GroupBoxTele", K::Caption, "Progression du téléchargement", "Download progress"},
    {"BtnTele", K::Caption, "Télécharger", "Download"},
    {"LblTaille", K::Caption, "Quantité téléchargée:", "Quantity downloaded:"},
    {"LblDelai", K::Caption, "Temps écoulé:", "Elapsed time:"},
    {"LblTempsRestant", K::Caption, "Temps restant estimé:", "Estimated remaining time:"},
};

constexpr ControlText kWebPageWindow[] = {
    {"LblDictionnaire", K::Caption, "Dictionnaire:", "Dictionary:"},
    {"LblMot", K::Caption, "Mot recherché:", " Word searched:"},
};

}  // namespace

std::span<const ControlText> downloadWindowTexts() { return kDownloadWindow; }
std::span<const ControlText> webPageWindowTexts() { return kWebPageWindow; }

}  // namespace motrane
