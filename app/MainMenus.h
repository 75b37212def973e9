#pragma once

class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;

namespace motrane {

// The main window's top strip: its menu bar (Options with the language, word-list and layout menus,
// Plateau, Aide) and the skin chooser beside it. The window connects the items to its commands.
struct MainMenus {
    // Builds the strip and makes it `window`'s menu widget.
    void buildMenus(QMainWindow* window);

    QMenu* Options2 = nullptr;
    QMenu* Langue1 = nullptr;
    QAction* Francais1 = nullptr;
    QAction* English1 = nullptr;
    QAction* English2 = nullptr;
    QAction* Importerunelistedemots1 = nullptr;
    QAction* Revenirlalistefournie1 = nullptr;
    QMenu* ApparencedeMotrane1 = nullptr;
    QAction* Standard1 = nullptr;
    QAction* Onglets1 = nullptr;
    QAction* Verticale1 = nullptr;
    QAction* Fentretoujoursaudessus1 = nullptr;
    QMenu* Plateau1 = nullptr;
    QAction* ScrabbleSoluce1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* UtilisationdeMotrane1 = nullptr;
    QAction* AproposdeMotrane2 = nullptr;
    QMenu* NouvVersion = nullptr;  // added when the maker's site offers another version
    QAction* TeleNouvVersion = nullptr;

    QLabel* Lbl_theme = nullptr;
    QComboBox* Combo_skin = nullptr;
};

}  // namespace motrane
