// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include "app/Motrane_Soluce.h"

#include "app/MessageBoxes.h"
#include "solver/SavedGame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/BoardPicture.h"
#include "app/DirectionArrow.h"
#include "texts/InterfaceTexts.h"
#include "app/RackPicture.h"
#include "app/RackTile.h"
#include "texts/NamedControl.h"
#include "texts/TextApplier.h"
#include "app/UpDown.h"
#include "app/UpperCaseValidator.h"
#include "online/SearchIcon.h"

namespace {

using motrane::makeControl;

// The window is fixed at this client size, 795 x 666, in the constructor; the two status bars end
// exactly at its bottom edge.
constexpr int kClientWidth = 795;
constexpr int kClientHeight = 666;
// Edit and button heights are used to line buttons up with edits of a different height.
constexpr int kEditHeight = 21;
constexpr int kButtonHeight = 25;
const char* const kCaption = "Motrane 6.3.1 - Soluce";


QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    // Vertical centring puts a label's text on the same line as an edit placed at the same top and
    // height.
    auto* label = makeControl<QLabel>(parent, name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// An edit of capital letters, at most `length` of them.
QLineEdit* makeWordEdit(QWidget* parent, const char* name, const QRect& geometry, int length)
{
    auto* edit = makeControl<QLineEdit>(parent, name, geometry);
    edit->setMaxLength(length);
    // The validator is parented to the edit and is destroyed with it.
    edit->setValidator(new motrane::UpperCaseValidator(edit));
    return edit;
}

// The edit of a word length and the up-down beside it (2..15).
QLineEdit* makeLengthEdit(QWidget* parent, const char* name, const QRect& geometry, int value)
{
    auto* edit = makeControl<QLineEdit>(parent, name, geometry);
    // Two characters hold the largest length, 15.
    edit->setMaxLength(2);
    edit->setAlignment(Qt::AlignCenter);
    edit->setText(QString::number(value));
    return edit;
}

motrane::UpDown* makeUpDown(QWidget* parent, const char* name, const QRect& geometry, int position)
{
    auto* upDown = makeControl<motrane::UpDown>(parent, name, geometry);
    upDown->setRange(2, 15);
    upDown->setPosition(position);
    return upDown;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setAutoDefault(false);
    return button;
}

QFont fixedPitch(int pointSize)
{
    // The system's fixed-pitch font keeps letters in even columns.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

// The order of the build steps matters: buildButtons reads the search group's geometry, so the
// search group must exist first. The texts are applied only after every control is built, so that
// they reach all of them. The board callback is set before placeArrow positions the arrow over the
// board picture.
TFormSoluce::TFormSoluce(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , wordLists_(std::make_unique<motrane::WordLists>())
{
    setObjectName(QStringLiteral("FormSoluce"));
    // Paired with closeEvent, this keeps the window object alive when the user closes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kClientWidth, kClientHeight);
    buildBoardArea();
    buildRackGroup();
    buildSearchGroup();
    buildButtons();
    buildResultsGroup();
    buildStatusArea();
    buildEnlargedArea();

    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::solverWindowTexts(), motrane::Language::French);
    setWindowTitle(QStringLiteral("Motrane - Soluce"));
    // The board picture gets each square through this callback, which reads plateau from this
    // window at each call.
    fond->setCells([this](int x, int y) { return plateau.plateau(x, y); });
    placeArrow();
}

TFormSoluce::~TFormSoluce() = default;

const std::vector<std::string>* TFormSoluce::AssigneListeMots(int i) const
{
    // Forwards to the word lists that this window owns through wordLists_.
    return wordLists_->AssigneListeMots(i);
}

void TFormSoluce::buildBoardArea()
{
    PanelPlateau = makeControl<QFrame>(this, "PanelPlateau", {7, 7, 425, 470});
    PanelPlateau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelPlateau->setAutoFillBackground(true);
    QPalette felt = PanelPlateau->palette();
    // autoFill is needed for the frame to paint this Window colour behind the board.
    felt.setColor(QPalette::Window, QColor(0, 66, 40));
    PanelPlateau->setPalette(felt);

    // A 423-pixel square inside the 425-pixel frame, leaving a 1-pixel border on each side.
    fond = makeControl<motrane::BoardPicture>(PanelPlateau, "fond", {1, 1, 423, 423});
    fleche_h = new motrane::DirectionArrow(Qt::Horizontal, PanelPlateau);
    fleche_h->setObjectName(QStringLiteral("fleche_h"));
    fleche_v = new motrane::DirectionArrow(Qt::Vertical, PanelPlateau);
    fleche_v->setObjectName(QStringLiteral("fleche_v"));
    fleche_h->hide();
    fleche_v->hide();

    // The outline is 1 pixel larger than the rack on every side: 121 against 122, and 197 against
    // 195.
    Shape1 = makeControl<QFrame>(PanelPlateau, "Shape1", {121, 429, 197, 35});
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    chevalet = makeControl<motrane::RackPicture>(PanelPlateau, "chevalet", {122, 430, 195, 33});
    const std::array<const char*, 7> names = {"PS1", "PS2", "PS3", "PS4", "PS5", "PS6", "PS7"};
    std::array<motrane::RackTile*, 7> tiles{};
    // Slot 0 starts at 122 + 3 = 125 and slot 6 at 125 + 162 = 287, ending at 314, inside the
    // rack's right edge at 317.
    for (int i = 0; i < 7; ++i) {
        // Rack slot i lies 3 pixels into the rack, one tile width after the slot before.
        tiles[i] = makeControl<motrane::RackTile>(
            PanelPlateau, names[i], {chevalet->x() + 3 + 27 * i, chevalet->y() + 3, 27, 27});
    }
    PS1 = tiles[0], PS2 = tiles[1], PS3 = tiles[2], PS4 = tiles[3];
    PS5 = tiles[4], PS6 = tiles[5], PS7 = tiles[6];
}

void TFormSoluce::buildRackGroup()
{
    // Sits 6 pixels under the board frame, which ends at 7 + 470 = 477.
    GroupBox_pioche = makeControl<QGroupBox>(this, "GroupBox_pioche", {7, 483, 252, 120});
    Lbl_pioche = makeLabel(GroupBox_pioche, "Lbl_pioche", {10, 22, 110, kEditHeight});
    // Seven letters at most, the size of a rack.
    Edit_pioche = makeWordEdit(GroupBox_pioche, "Edit_pioche", {122, 22, 120, kEditHeight}, 7);
    Edit_pioche->setFont(fixedPitch(11));
    Lbl_mot = makeLabel(GroupBox_pioche, "Lbl_mot", {10, 56, 110, kEditHeight});
    Edit_mot = makeWordEdit(GroupBox_pioche, "Edit_mot", {122, 56, 120, kEditHeight}, 15);
    Lbl_def = makeLabel(GroupBox_pioche, "Lbl_def", {10, 88, 110, kEditHeight});
    Edit_def = makeWordEdit(GroupBox_pioche, "Edit_def", {122, 88, 120, kEditHeight}, 15);
    QAction* lookUp = Edit_def->addAction(motrane::searchIcon(), QLineEdit::TrailingPosition);
    lookUp->setObjectName(QStringLiteral("Edit_defButton"));
}

void TFormSoluce::buildSearchGroup()
{
    GroupBox_Recherche = makeControl<QGroupBox>(this, "GroupBox_Recherche", {265, 483, 328, 120});
    QWidget* box = GroupBox_Recherche;
    rbTousLesMots = makeControl<QRadioButton>(box, "rbTousLesMots", {10, 20, 220, 19});
    rbMotsPlusLongs = makeControl<QRadioButton>(box, "rbMotsPlusLongs", {10, 43, 220, 19});
    rbMotsDe = makeControl<QRadioButton>(box, "rbMotsDe", {10, 66, 72, 19});
    rbMotsDeA = makeControl<QRadioButton>(box, "rbMotsDeA", {10, 89, 72, 19});
    // All words is the starting choice; the TailleMots call at the end of this method disables the
    // length inputs to match.
    rbTousLesMots->setChecked(true);

    // Each edit and its up-down are centred on their radio button's row.
    edMotsDe = makeLengthEdit(box, "edMotsDe", {84, 65, 24, kEditHeight}, 7);
    udMotsDe = makeUpDown(box, "udMotsDe", {108, 65, 15, kEditHeight}, 7);
    Lbl_long = makeLabel(box, "Lbl_long", {128, 65, 60, kEditHeight});
    edMotsDeA1 = makeLengthEdit(box, "edMotsDeA1", {84, 88, 24, kEditHeight}, 2);
    udMotsDeA1 = makeUpDown(box, "udMotsDeA1", {108, 88, 15, kEditHeight}, 2);
    Lbl_longA1 = makeLabel(box, "Lbl_longA1", {127, 88, 18, kEditHeight});
    Lbl_longA1->setAlignment(Qt::AlignCenter);
    edMotsDeA2 = makeLengthEdit(box, "edMotsDeA2", {146, 88, 24, kEditHeight}, 7);
    udMotsDeA2 = makeUpDown(box, "udMotsDeA2", {170, 88, 15, kEditHeight}, 7);
    Lbl_longA2 = makeLabel(box, "Lbl_longA2", {190, 88, 50, kEditHeight});
    // The button's bottom lines up with the range edits.
    Btn_chercher = makeButton(box, "Btn_chercher", {244, 88 + kEditHeight - kButtonHeight, 76, kButtonHeight});
    Btn_chercher->setDefault(true);

    for (QRadioButton* choice : {rbTousLesMots, rbMotsPlusLongs, rbMotsDe, rbMotsDeA})
        connect(choice, &QRadioButton::clicked, this, &TFormSoluce::TailleMots);
    for (motrane::UpDown* upDown : {udMotsDe, udMotsDeA1, udMotsDeA2})
        connect(upDown, &motrane::UpDown::positionChanged, this, &TFormSoluce::udMotsDeChange);
    TailleMots();
}

void TFormSoluce::buildButtons()
{
    // Four buttons as high as the search group, evenly spaced.
    const int top = GroupBox_Recherche->y();
    // With the group at 483 and 120 high, bottom is 603 and gap is (120 - 100) / 3 = 6, so the
    // tops are 483, 514 and 545.
    const int bottom = GroupBox_Recherche->geometry().bottom() + 1;
    const int gap = (bottom - top - 4 * kButtonHeight) / 3;
    auto place = [&](const char* name, int index) {
        return makeButton(this, name, {599, top + index * (kButtonHeight + gap), 187, kButtonHeight});
    };
    Btn_mot_choisi = place("Btn_mot_choisi", 0);
    btn_open = place("btn_open", 1);
    btn_save = place("btn_save", 2);
    // Placed from the bottom edge at 603 - 25 = 578, which equals index 3 when the division leaves
    // no remainder.
    Btn_vider = makeButton(this, "Btn_vider", {599, bottom - kButtonHeight, 187, kButtonHeight});
    connect(Btn_vider, &QPushButton::clicked, this, &TFormSoluce::Btn_viderClick);
}

void TFormSoluce::buildResultsGroup()
{
    // 7 + 425 + 6 = 438, which puts the group 6 pixels right of the board frame.
    GroupBox_resultats = makeControl<QGroupBox>(this, "GroupBox_resultats", {438, 7, 348, 470});
    ListView = makeControl<QTreeWidget>(GroupBox_resultats, "ListView", {8, 20, 332, 398});
    ListView->setColumnCount(6);
    ListView->setHeaderLabels({QStringLiteral("Mot"), QStringLiteral("X"), QStringLiteral("Y"),
                               QStringLiteral("Dir."), QStringLiteral("L"), QStringLiteral("Pts")});
    ListView->setRootIsDecorated(false);
    ListView->setUniformRowHeights(true);
    ListView->setAlternatingRowColors(true);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d6d6d6; border-bottom: 1px solid #e2e2e2; }"));
    QPalette keepSelection = ListView->palette();
    // Copying the active highlight into the inactive group keeps the selected row visibly
    // highlighted after the list loses focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
    ListView->setPalette(keepSelection);
    QHeaderView* header = ListView->header();
    header->setStretchLastSection(false);
    // Only the first column stretches; it takes whatever width the five fixed columns leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // widths[0] is never read, because column 0 is sized by stretching.
    const int widths[] = {0, 40, 40, 40, 40, 50};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter,
                                        Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
    for (int column = 0; column < 6; ++column) {
        ListView->headerItem()->setTextAlignment(column, alignments[column] | Qt::AlignVCenter);
        if (column > 0) {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            header->resizeSection(column, widths[column]);
        }
    }

    // Centred across the group: (348 - 300) / 2 = 24. It stays hidden until something shows it
    // over the list.
    PnlAttente = makeControl<QFrame>(GroupBox_resultats, "PnlAttente", {24, 160, 300, 89});
    PnlAttente->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    PnlAttente->setAutoFillBackground(true);
    LblAttente = makeControl<QLabel>(PnlAttente, "LblAttente", {10, 10, 280, 34});
    LblAttente->setAlignment(Qt::AlignCenter);
    BtnAttente = makeButton(PnlAttente, "BtnAttente", {110, 54, 80, kButtonHeight});
    PnlAttente->hide();

    Panel_def = makeControl<QFrame>(GroupBox_resultats, "Panel_def", {8, 422, 332, 40});
    // (40 - 21) / 2 = 9, which centres the edit vertically in the panel.
    const int editTop = (Panel_def->height() - kEditHeight) / 2;
    Lbl_def2 = makeLabel(Panel_def, "Lbl_def2", {0, editTop, 110, kEditHeight});
    Edit_def2 = makeWordEdit(Panel_def, "Edit_def2", {112, editTop, 136, kEditHeight}, 15);
    btn_Valider = makeButton(Panel_def, "btn_Valider",
                             {256, editTop + (kEditHeight - kButtonHeight) / 2, 76, kButtonHeight});
}

void TFormSoluce::buildStatusArea()
{
    // 6 pixels under the groups, which end at 603.
    ProgressBar = makeControl<QProgressBar>(this, "ProgressBar", {7, 609, 779, 12});
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);

    // The two bars are stacked at 624 and 645, each 21 high, filling the window down to 666.
    StatusBarPioche = makeControl<QStatusBar>(this, "StatusBarPioche", {0, 624, kClientWidth, 21});
    StatusBarPioche->setSizeGripEnabled(false);
    StatusPanelPioche = new QLabel(StatusBarPioche);
    StatusPanelPioche->setObjectName(QStringLiteral("StatusPanelPioche"));
    StatusBarPioche->addWidget(StatusPanelPioche, 1);

    StatusBar = makeControl<QStatusBar>(this, "StatusBar", {0, 645, kClientWidth, 21});
    StatusBar->setSizeGripEnabled(false);
    StatusPanel1 = new QLabel(StatusBar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    // The first panel keeps at least 260 pixels; the second, with stretch 1, takes the rest of the
    // bar.
    StatusPanel1->setMinimumWidth(260);
    StatusBar->addWidget(StatusPanel1);
    StatusPanel2 = new QLabel(StatusBar);
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    StatusBar->addWidget(StatusPanel2, 1);
}

void TFormSoluce::buildEnlargedArea()
{
    // These controls start at x 827, beyond the 795-pixel fixed width, so they lie outside the
    // visible client area.
    Memo1 = makeControl<QPlainTextEdit>(this, "Memo1", {827, 7, 260, 262});
    Memo1->setFont(fixedPitch(9));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lbl_lettres = makeLabel(this, "lbl_lettres", {835, 280, 60, 16});
    lbl_lettres->setText(QStringLiteral("Lettres:"));
    pioche_memo = makeControl<QPlainTextEdit>(this, "pioche_memo", {835, 298, 56, 290});
    pioche_memo->setFont(fixedPitch(9));
    btn_tirage = makeButton(this, "btn_tirage", {900, 298, 120, kButtonHeight});
    btn_tirage->setText(QStringLiteral("Tirage"));
    btn_auto = makeButton(this, "btn_auto", {900, 330, 120, kButtonHeight});
    btn_auto->setText(QStringLiteral("Jeu automatique"));
    lbl_score = makeLabel(this, "lbl_score", {835, 600, 120, 16});
    lbl_score->setText(QStringLiteral("Score:"));
    ListBoxPioche = makeControl<QListWidget>(this, "ListBoxPioche", {1030, 298, 40, 100});
    ListBoxPioche->setSortingEnabled(true);
    ListBoxPioche->hide();
}

void TFormSoluce::retranslate(motrane::Language language)
{
    // None leaves the current texts and language_ untouched.
    if (language == motrane::Language::None)
        return;
    language_ = language;
    motrane::applyTexts(this, motrane::solverWindowTexts(), language);
    // The title is replaced after the texts are applied, so it stays the same in every language.
    setWindowTitle(QString::fromLatin1(kCaption));
}

void TFormSoluce::placeArrow()
{
    // Exactly one arrow is shown at a time. raise puts it above the board picture, which was
    // created earlier in the same frame.
    motrane::DirectionArrow* shown = horizontal ? fleche_h : fleche_v;
    motrane::DirectionArrow* other = horizontal ? fleche_v : fleche_h;
    // The corner is the board picture's position plus the origin of square (courX, courY).
    const QPoint corner = fond->pos() + QPoint(motrane::BoardPicture::squareOrigin(courX),
                                               motrane::BoardPicture::squareOrigin(courY));
    shown->move(corner);
    shown->show();
    shown->raise();
    other->hide();
}

void TFormSoluce::Btn_viderClick()
{
    Edit_pioche->clear();
    for (motrane::RackTile* tile : rackTiles())
        tile->setTile(QString());
    ListView->clear();
    StatusPanel1->clear();
    StatusPanel2->clear();
    // The board is cleared before the picture refreshes, so the redraw reads empty squares.
    plateau.plateau_init();
    // The emptied board counts as saved.
    PartieSauvee = true;
    fond->refresh();
    courX = 8;
    courY = 8;
    horizontal = true;
    // Called after the coordinates and direction are reset, so the horizontal arrow moves to
    // square (8, 8).
    placeArrow();
    Edit_mot->clear();
    Edit_def->clear();
    Edit_def2->clear();
}

void TFormSoluce::TailleMots()
{
    // Only the inputs of the checked choice are enabled; with either of the first two choices,
    // both sets are disabled.
    const bool one = rbMotsDe->isChecked();
    const bool range = rbMotsDeA->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{edMotsDe, udMotsDe})
        input->setEnabled(one);
    for (QWidget* input : std::initializer_list<QWidget*>{edMotsDeA1, udMotsDeA1, edMotsDeA2, udMotsDeA2})
        input->setEnabled(range);
}

void TFormSoluce::udMotsDeChange()
{
    auto* upDown = qobject_cast<motrane::UpDown*>(sender());
    // The edit is chosen by the sender. When the slot is called directly, sender() is null and
    // nothing is written.
    QLineEdit* edit = upDown == udMotsDe ? edMotsDe : upDown == udMotsDeA1 ? edMotsDeA1 : edMotsDeA2;
    if (upDown)
        edit->setText(QString::number(upDown->position()));
}

void TFormSoluce::FormShow()
{
    for (QWidget* input : std::initializer_list<QWidget*>{edMotsDe, udMotsDe, edMotsDeA1, udMotsDeA1, edMotsDeA2, udMotsDeA2})
        input->setEnabled(false);
    // Each time the window is shown, focus goes to the rack edit and the game counts as saved.
    Edit_pioche->setFocus();
    PartieSauvee = true;
}

void TFormSoluce::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs after the base handling on every show, including when a hidden window is shown again.
    FormShow();
}

void TFormSoluce::closeEvent(QCloseEvent* event)
{
    // The window lives as long as the program: closing only hides it.
    hide();
    // The close is accepted, and because WA_DeleteOnClose is off the object survives.
    event->accept();
}

QString TFormSoluce::text(const char* french, const char* english) const
{
    // English only for Language::English; every other value, None included, gives the French text.
    return QString::fromUtf8(language_ == motrane::Language::English ? english : french);
}

void TFormSoluce::btn_saveClick()
{
    // Without a message boxes object there is no way to ask for a file, so nothing happens.
    if (!messages_)
        return;
    const QString chosen = messages_->chooseSaveFile(
        this, text("Enregistrer la partie en cours", "Save the current game"),
        text("Fichiers Motrane (*.mtp)", "Motrane files (*.mtp)"), text("Partie_Motrane.mtp", "Game_Motrane.mtp"));
    // An empty path means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    std::string error;
    const auto file = motrane::SavedGame::withExtension(chosen.toStdString());
    // On failure the error text is shown in a skinned box, and PartieSauvee is left as it was.
    if (!motrane::SavedGame::save(file, plateau, error)) {
        messages_->inform(this, text("Erreur", "Error"), QString::fromStdString(error),
                          motrane::MessageBoxes::Look::Skinned);
        return;
    }
    PartieSauvee = true;
}
