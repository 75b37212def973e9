#include "app/Motrane_main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/IniFile.h"
#include "texts/InterfaceTexts.h"
#include "app/MessageBoxes.h"
#include "texts/NamedControl.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/SkinStyle.h"
#include "texts/TextApplier.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordCheck.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"

namespace {

const char* const kConfigFile = "Motrane_Conf.ini";
const char* const kWriteTestFile = "Motrane_test.ini";
const char* const kSection = "Fenetre";
const char* const kVersion = "6.3.1";

// Design size of the client area in the standard arrangement.
constexpr int kClientWidth = 721;
constexpr int kClientHeight = 504;

using motrane::makeControl;
using motrane::named;

// Letters typed into a capitals edit are shown and kept in capitals.
void forceCapitals(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

QLineEdit* letterEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(11);
    fixed.setBold(true);
    edit->setFont(fixed);
    forceCapitals(edit);
    return edit;
}

QSpinBox* numberEdit(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setAlignment(Qt::AlignCenter);
    return spin;
}

// The picture at the top of the language panel.
class LanguageBanner : public QWidget {
public:
    explicit LanguageBanner(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().bottomLeft());
        g.setColorAt(0, QColor(24, 96, 56));
        g.setColorAt(1, QColor(12, 60, 34));
        p.fillRect(rect(), g);
        const QString word = QStringLiteral("MOTRANE");
        const int tile = 34, gap = 4;
        const int total = word.size() * tile + (word.size() - 1) * gap;
        int x = (width() - total) / 2;
        const int y = (height() - tile) / 2;
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(20);
        p.setFont(f);
        for (const QChar c : word) {
            const QRect r(x, y, tile, tile);
            p.setPen(QColor(150, 120, 70));
            p.setBrush(QColor(243, 226, 184));
            p.drawRoundedRect(r, 4, 4);
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QString(c));
            x += tile + gap;
        }
    }
};

}  // namespace

TfMain::TfMain(const MainWindowServices& services, QWidget* parent) : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("fMain"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(kClientWidth, kClientHeight - 22);
    setCentralWidget(central);
    buildMenus();
    buildQueryPanel(central);
    buildWordCheck(central);
    buildResults(central);
    buildCompactLayout(central);
    buildStatusBar();
    buildLanguagePanel(central);
    setWindowTitle(QStringLiteral("Motrane %1").arg(QLatin1String(kVersion)));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TfMain::~TfMain()
{
    delete FormSoluce;
    delete FormOrder;
    delete FormTele;
}

// ---------------------------------------------------------------- construction

void TfMain::buildMenus()
{
    // The menu bar and the skin chooser share the top strip.
    auto* strip = named(new QWidget(this), "bsSkinPanel1");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 6, 0);
    auto* bar = named(new QMenuBar(strip), "MainMenu1");
    row->addWidget(bar);
    row->addStretch(1);
    Lbl_theme = named(new QLabel(strip), "Lbl_theme");
    Combo_skin = named(new QComboBox(strip), "Combo_skin");
    Combo_skin->setFixedWidth(148);
    row->addWidget(Lbl_theme);
    row->addWidget(Combo_skin);
    setMenuWidget(strip);

    Options2 = named(bar->addMenu(QString()), "Options2");
    Langue1 = named(Options2->addMenu(QString()), "Langue1");
    Francais1 = named(Langue1->addAction(QStringLiteral("Francais - ODS6")), "Francais1");
    English1 = named(Langue1->addAction(QStringLiteral("English - SOWPODS")), "English1");
    English2 = named(Langue1->addAction(QStringLiteral("English - TWL06")), "English2");
    for (QAction* a : {Francais1, English1, English2})
        a->setCheckable(true);
    Francais1->setChecked(true);

    ApparencedeMotrane1 = named(Options2->addMenu(QString()), "ApparencedeMotrane1");
    auto* layouts = new QActionGroup(this);
    Standard1 = named(ApparencedeMotrane1->addAction(QStringLiteral("Standard")), "Standard1");
    Onglets1 = named(ApparencedeMotrane1->addAction(QStringLiteral("Compacte")), "Onglets1");
    Verticale1 = named(ApparencedeMotrane1->addAction(QStringLiteral("Verticale")), "Verticale1");
    for (QAction* a : {Standard1, Onglets1, Verticale1}) {
        a->setCheckable(true);
        layouts->addAction(a);
    }
    Standard1->setChecked(true);
    Fentretoujoursaudessus1 = named(Options2->addAction(QString()), "Fentretoujoursaudessus1");
    Fentretoujoursaudessus1->setCheckable(true);

    Plateau1 = named(bar->addMenu(QString()), "Plateau1");
    ScrabbleSoluce1 = named(Plateau1->addAction(QStringLiteral("Motrane Soluce")), "ScrabbleSoluce1");

    Aide1 = named(bar->addMenu(QString()), "Aide1");
    UtilisationdeMotrane1 = named(Aide1->addAction(QString()), "UtilisationdeMotrane1");
    AproposdeMotrane2 = named(Aide1->addAction(QString()), "AproposdeMotrane2");
    // The help pages and the about box arrive with their own windows.
    UtilisationdeMotrane1->setEnabled(false);
    AproposdeMotrane2->setEnabled(false);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Copierlemot2 = named(PopupMenu1->addAction(QString()), "Copierlemot2");
    Copierlemot2->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    Definitiondumot2 = named(PopupMenu1->addAction(QString()), "Definitiondumot2");
    Definitiondumot2->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));

    connect(Francais1, &QAction::triggered, this, &TfMain::Francais1Click);
    connect(English1, &QAction::triggered, this, &TfMain::English1Click);
    connect(English2, &QAction::triggered, this, &TfMain::English2Click);
    connect(ScrabbleSoluce1, &QAction::triggered, this, &TfMain::ScrabbleSoluce1Click);
    connect(Fentretoujoursaudessus1, &QAction::triggered, this, &TfMain::Fentretoujoursaudessus1Click);
    connect(Combo_skin, &QComboBox::currentIndexChanged, this, &TfMain::Combo_skinChange);
}

void TfMain::buildQueryPanel(QWidget* central)
{
    GroupBox3 = makeControl<QGroupBox>(central, "GroupBox3", {6, 2, 401, 57});
    Lbl_lettres = makeControl<QLabel>(GroupBox3, "Lbl_lettres", {10, 24, 100, 22});
    Edit2 = letterEdit(GroupBox3, "Edit2", 15);
    Edit2->setGeometry(112, 22, 128, 26);
    Lbl_jok = makeControl<QLabel>(GroupBox3, "Lbl_jok", {246, 24, 48, 22});
    Edit3 = numberEdit(GroupBox3, "Edit3", 0, 2, 0);
    Edit3->setGeometry(294, 22, 40, 26);
    Edit3->findChild<QLineEdit*>()->setReadOnly(true);
    Button3 = makeControl<QPushButton>(GroupBox3, "Button3", {338, 22, 58, 26});

    struct LetterGroup {
        QGroupBox*& box; const char* boxName; int x;
        QLabel*& letterLabel; const char* letterLabelName; QLineEdit*& letter; const char* letterName;
        QLabel*& posLabel; const char* posLabelName; QSpinBox*& pos; const char* posName;
        QRadioButton*& anywhere; const char* anywhereName; QRadioButton*& fromStart; const char* fromStartName;
        QRadioButton*& fromEnd; const char* fromEndName; QPushButton*& erase; const char* eraseName;
    };
    LetterGroup groups[] = {
        {GroupBox1, "GroupBox1", 6, Lbl_let1, "Lbl_let1", Edit4, "Edit4", Lbl_pos1, "Lbl_pos1", Edit5, "Edit5",
         RadioButton4, "RadioButton4", RadioButton1, "RadioButton1", RadioButton5, "RadioButton5", Button6, "Button6"},
        {GroupBox2, "GroupBox2", 210, Lbl_let2, "Lbl_let2", Edit6, "Edit6", Lbl_pos2, "Lbl_pos2", Edit7, "Edit7",
         RadioButton6, "RadioButton6", RadioButton10, "RadioButton10", RadioButton7, "RadioButton7", Button7, "Button7"},
    };
    for (LetterGroup& g : groups) {
        g.box = named(new QGroupBox(central), g.boxName);
        g.box->setGeometry(g.x, 66, 197, 108);
        g.letterLabel = named(new QLabel(g.box), g.letterLabelName);
        g.letterLabel->setGeometry(10, 22, 50, 22);
        g.letter = letterEdit(g.box, g.letterName, 1);
        g.letter->setGeometry(60, 20, 30, 26);
        g.letter->setAlignment(Qt::AlignCenter);
        g.posLabel = named(new QLabel(g.box), g.posLabelName);
        g.posLabel->setGeometry(96, 22, 50, 22);
        g.pos = numberEdit(g.box, g.posName, 1, 15, 1);
        g.pos->setGeometry(146, 20, 44, 26);
        g.posLabel->hide();
        g.pos->hide();
        g.anywhere = named(new QRadioButton(g.box), g.anywhereName);
        g.anywhere->setGeometry(10, 50, 130, 18);
        g.anywhere->setChecked(true);
        g.fromStart = named(new QRadioButton(g.box), g.fromStartName);
        g.fromStart->setGeometry(10, 68, 130, 18);
        g.fromEnd = named(new QRadioButton(g.box), g.fromEndName);
        g.fromEnd->setGeometry(10, 86, 130, 18);
        g.erase = named(new QPushButton(g.box), g.eraseName);
        g.erase->setGeometry(130, 76, 60, 26);
    }

    GroupBox4 = makeControl<QGroupBox>(central, "GroupBox4", {6, 182, 401, 100});
    Lbl_seq = makeControl<QLabel>(GroupBox4, "Lbl_seq", {10, 22, 80, 22});
    Edit8 = letterEdit(GroupBox4, "Edit8", 15);
    Edit8->setGeometry(90, 20, 130, 26);
    Lbl_posseq = makeControl<QLabel>(GroupBox4, "Lbl_posseq", {226, 22, 55, 22});
    Edit10 = numberEdit(GroupBox4, "Edit10", 1, 15, 1);
    Edit10->setGeometry(282, 20, 44, 26);
    Lbl_posseq->hide();
    Edit10->hide();
    RadioButton8 = makeControl<QRadioButton>(GroupBox4, "RadioButton8", {10, 52, 184, 20});
    RadioButton8->setChecked(true);
    RadioButton9 = makeControl<QRadioButton>(GroupBox4, "RadioButton9", {196, 52, 200, 20});
    RadioButton11 = makeControl<QRadioButton>(GroupBox4, "RadioButton11", {196, 74, 200, 20});
    Button8 = makeControl<QPushButton>(GroupBox4, "Button8", {334, 20, 60, 26});

    GroupBox5 = makeControl<QGroupBox>(central, "GroupBox5", {6, 290, 401, 54});
    RadioButton3 = makeControl<QRadioButton>(GroupBox5, "RadioButton3", {10, 24, 110, 20});
    RadioButton3->setChecked(true);
    rbMotsPlusLongs = makeControl<QRadioButton>(GroupBox5, "rbMotsPlusLongs", {120, 24, 150, 20});
    RbMotsDe = makeControl<QRadioButton>(GroupBox5, "RbMotsDe", {270, 24, 20, 20});
    edMotsDe = numberEdit(GroupBox5, "edMotsDe", 2, 15, 2);
    edMotsDe->setGeometry(292, 20, 46, 26);
    edMotsDe->setEnabled(false);
    Lbl_long = makeControl<QLabel>(GroupBox5, "Lbl_long", {342, 24, 55, 20});

    btnLancerRech = makeControl<QPushButton>(central, "btnLancerRech", {132, 352, 150, 25});

    for (QLineEdit* edit : {Edit2, Edit4, Edit6, Edit8})
        edit->installEventFilter(this);
}

void TfMain::buildWordCheck(QWidget* central)
{
    GroupBox6 = makeControl<QGroupBox>(central, "GroupBox6", {6, 384, 401, 89});
    Lbl_verif = makeControl<QLabel>(GroupBox6, "Lbl_verif", {6, 24, 100, 22});
    Edit9 = letterEdit(GroupBox6, "Edit9", 0);
    Edit9->setGeometry(106, 22, 150, 26);
    btnVerifier = makeControl<QPushButton>(GroupBox6, "btnVerifier", {262, 22, 66, 26});
    Button5 = makeControl<QPushButton>(GroupBox6, "Button5", {332, 22, 62, 26});
    Lbl_rep = makeControl<QLabel>(GroupBox6, "Lbl_rep", {6, 56, 60, 22});
    Label6 = makeControl<QLabel>(GroupBox6, "Label6", {66, 56, 196, 22});
    QFont verdict = Label6->font();
    verdict.setBold(true);
    Label6->setFont(verdict);
    BitBtn1 = makeControl<QPushButton>(GroupBox6, "BitBtn1", {262, 54, 132, 26});
    BitBtn1->setEnabled(false);

    Edit9->installEventFilter(this);
    connect(btnVerifier, &QPushButton::clicked, this, &TfMain::btnVerifierClick);
    connect(Button5, &QPushButton::clicked, this, &TfMain::Button5Click);
    connect(Edit9, &QLineEdit::textChanged, this, &TfMain::Edit9Change);
}

void TfMain::buildResults(QWidget* central)
{
    GroupBox7 = makeControl<QGroupBox>(central, "GroupBox7", {415, 2, 301, 471});
    PageControl2 = makeControl<QTabWidget>(GroupBox7, "PageControl2", {12, 24, 301 - 24, 471 - 40});
    TabSheet2 = named(new QWidget, "TabSheet2");
    PageControl2->addTab(TabSheet2, QString());
    auto* page = new QVBoxLayout(TabSheet2);
    page->setContentsMargins(2, 2, 2, 2);
    PageControl1 = named(new QTabWidget(TabSheet2), "PageControl1");
    page->addWidget(PageControl1);
}

void TfMain::buildCompactLayout(QWidget* central)
{
    PageControl3 = named(new QTabWidget(central), "PageControl3");
    for (const char* name : {"TabSheet1", "TabSheet4", "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"})
        PageControl3->addTab(named(new QWidget, name), QString());
    PageControl3->setGeometry(0, 2, 418, 130);
    PageControl3->hide();

    StringGrid1 = named(new QTableWidget(5, 3, central), "StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setColumnWidth(0, 200);
    StringGrid1->setColumnWidth(1, 200);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->hide();
}

void TfMain::buildStatusBar()
{
    auto* bar = named(new QStatusBar(this), "StatusBar");
    StatusBar1 = named(new QLabel(bar), "StatusBar1");
    StatusBar2 = named(new QLabel(bar), "StatusBar2");
    StatusBar2->setMinimumWidth(kClientWidth / 2 - 3);
    bar->addWidget(StatusBar1, 1);
    bar->addPermanentWidget(StatusBar2);
    setStatusBar(bar);
}

void TfMain::buildLanguagePanel(QWidget* central)
{
    Panel_langue = named(new QFrame(central), "Panel_langue");
    Panel_langue->setFrameShape(QFrame::Panel);
    Panel_langue->setFrameShadow(QFrame::Raised);
    Panel_langue->setAutoFillBackground(true);
    Panel_langue->setGeometry((kClientWidth - 400) / 2, (central->height() - 311) / 2, 400, 311);
    auto* banner = new LanguageBanner(Panel_langue);
    banner->setObjectName(QStringLiteral("Image_langue"));
    banner->setGeometry(2, 2, 396, 90);
    auto* box = named(new QGroupBox(QStringLiteral(" Langue et dictionnaire - Language and dictionary"), Panel_langue),
                      "GroupBox_langue");
    box->setGeometry(12, 100, 376, 160);
    auto* fr = new QLabel(QStringLiteral("Choisissez la langue et le dictionnaire:"), box);
    fr->setGeometry(14, 22, 350, 18);
    auto* en = new QLabel(QStringLiteral("Choose the language and the dictionary:"), box);
    en->setGeometry(14, 40, 350, 18);
    RadioBox1 = named(new QRadioButton(QStringLiteral("Français - Dictionnaire: ODS"), box), "RadioBox1");
    RadioBox1->setGeometry(30, 70, 330, 22);
    RadioBox1->setChecked(true);
    RadioBox2 = named(new QRadioButton(QStringLiteral("English - Dictionary: SOWPODS"), box), "RadioBox2");
    RadioBox2->setGeometry(30, 96, 330, 22);
    RadioBox3 = named(new QRadioButton(QStringLiteral("English - Dictionary: TWL"), box), "RadioBox3");
    RadioBox3->setGeometry(30, 122, 330, 22);
    Button_langue = named(new QPushButton(QStringLiteral("OK"), Panel_langue), "Button_langue");
    Button_langue->setGeometry(160, 270, 80, 28);
    Button_langue->setDefault(true);
    Panel_langue->hide();
    connect(Button_langue, &QPushButton::clicked, this, &TfMain::Button_langueClick);
}

// ---------------------------------------------------------------- start-up and shutdown

QString TfMain::programPath(const QString& relative) const { return QDir(rep).filePath(relative); }

QString TfMain::text(const char* french, const char* english) const
{
    switch (language()) {
    case motrane::Language::French:
        return QString::fromUtf8(french);
    case motrane::Language::English:
        return QString::fromUtf8(english);
    case motrane::Language::None:
        break;
    }
    return {};
}

bool TfMain::installationComplete() const
{
    for (const char* folder : {"Definitions", "Aide", "Skins"})
        if (!QFileInfo(programPath(QLatin1String(folder))).isDir())
            return false;
    for (const char* list : {"ODS", "TWL", "SOW"})
        for (int n = motrane::kMinWordLength; n <= motrane::kMaxWordLength; ++n)
            if (!QFileInfo::exists(QString::fromStdString(
                    motrane::dictionaryFile(services_.programFolder.toStdString(), list, n).string())))
                return false;
    return QFileInfo::exists(programPath(QStringLiteral("Skins/Cooller.skn")));
}

bool TfMain::programFolderWritable() const
{
    QFile probe(programPath(QLatin1String(kWriteTestFile)));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    probe.close();
    probe.remove();
    return true;
}

void TfMain::readConfiguration()
{
    motrane::IniFile ini(programPath(QLatin1String(kConfigFile)).toStdString());
    ini.load();
    const QRect work = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = sizeHint();
    move(ini.readInteger(kSection, "Left", (work.width() - size.width()) / 2),
         ini.readInteger(kSection, "Top", (work.height() - size.height()) / 2));
    apparence = QString::fromStdString(ini.readString(kSection, "Apparence", "Standard"));
    skin = QString::fromStdString(ini.readString(kSection, "Skin", "Cooller"));
    langue = QString::fromStdString(ini.readString(kSection, "Langue", "francais"));
    dicoref = QString::fromStdString(ini.readString(kSection, "Dicoref", "ODS"));
    Dicodef = ini.readInteger(kSection, "Dicodef", -1);
}

void TfMain::writeConfiguration() const
{
    motrane::IniFile ini(programPath(QLatin1String(kConfigFile)).toStdString());
    ini.load();
    ini.writeInteger(kSection, "Left", x());
    ini.writeInteger(kSection, "Top", y());
    ini.writeString(kSection, "Apparence", apparence.toStdString());
    ini.writeString(kSection, "Skin", skin.toStdString());
    ini.writeString(kSection, "Langue", langue.toStdString());
    ini.writeString(kSection, "Dicoref", dicoref.toStdString());
    ini.writeInteger(kSection, "Dicodef", Dicodef);
    ini.save();
}

bool TfMain::FormCreate()
{
    const motrane::SkinStyle skins(QDir(services_.programFolder).filePath(QStringLiteral("Skins")));
    skinFilling_ = 1;
    Combo_skin->clear();
    Combo_skin->addItems(skins.available());
    Combo_skin->setCurrentIndex(-1);
    skinFilling_ = 0;

    rep = QDir(services_.programFolder).absolutePath() + QLatin1Char('/');
    if (!installationComplete()) {
        // The configuration is not read yet: speak the language of the system.
        const bool french = QLocale::system().language() == QLocale::French;
        services_.messages->inform(
            nullptr, french ? QStringLiteral("Installation incorrecte") : QStringLiteral("Incorrect installation"),
            french ? QStringLiteral("Motrane n'est pas correctement installé.\nVeuillez le réinstaller.")
                   : QStringLiteral("Motrane is not correctly installed.\nPlease re-install it."),
            motrane::MessageBoxes::Look::Skinned);
        return false;
    }

    FormSoluce = new TFormSoluce;
    FormSoluce->setMessageBoxes(services_.messages);
    FormOrder = new TFormOrder;
    FormTele = new TFormTele;

    const bool firstRun = !QFileInfo::exists(programPath(QLatin1String(kConfigFile)));
    Panel_langue->setVisible(firstRun);
    if (firstRun) {
        Panel_langue->raise();
        setQueryGroupsEnabled(false);
        menuWidget()->setEnabled(false);
    }

    readConfiguration();
    if (!programFolderWritable()) {
        services_.messages->inform(
            nullptr, text("Droits insuffisants", "Unsufficient rights"),
            text("Vous n'avez pas les droits suffisants pour écrire des fichiers dans le répertoire de Motrane.\n\n"
                 "Le programme a besoin d'écrire des fichiers dans ce répertoire pour fonctionner correctement.",
                 "You don't have enough rigths to write files in Motrane directory.\n\n"
                 "Motrane needs to write some files in its own directory to work correctly."),
            motrane::MessageBoxes::Look::Skinned);
        return false;
    }

    writeSummaryLabels(motrane::Language::French);
    stop = true;
    applyWindowCaptions();
    debut = true;

    if (skin.isEmpty())
        skin = QStringLiteral("Cooller");
    Combo_skin->setCurrentIndex(Combo_skin->findText(skin));
    if (apparence == QLatin1String("Standard"))
        Standard1->setChecked(true);
    else if (apparence == QLatin1String("Compacte"))
        Onglets1->setChecked(true);
    else if (apparence == QLatin1String("Verticale"))
        Verticale1->setChecked(true);
    Combo_skinChange();

    Francais1->setChecked(dicoref == QLatin1String("ODS"));
    English1->setChecked(dicoref == QLatin1String("SOW"));
    English2->setChecked(dicoref == QLatin1String("TWL"));

    show();
    change_langue();
    FormOrder->cboDictionnaire->setCurrentIndex(Dicodef);
    VersionDetectee = false;
    return true;
}

void TfMain::applyWindowCaptions()
{
    setWindowTitle(QStringLiteral("Motrane %1").arg(QLatin1String(kVersion)));
    FormSoluce->setWindowTitle(QStringLiteral("Motrane %1 - Soluce").arg(QLatin1String(kVersion)));
}

void TfMain::writeSummaryLabels(motrane::Language language)
{
    static const char* const kFrench[] = {"   Lettres à placer:", "   1ère Lettre imposée:", "   2ème Lettre imposée:",
                                          "   Séquence de lettres imposée:", "   Longueur des mots:"};
    static const char* const kEnglish[] = {"   Letters on the rack:", "   1st existing Letter:", "   2nd existing Letter:",
                                           "   Sequence of existing letters:", "   Size of words:"};
    if (language == motrane::Language::None)
        return;
    for (int row = 0; row < 5; ++row) {
        const char* label = language == motrane::Language::French ? kFrench[row] : kEnglish[row];
        StringGrid1->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(label)));
    }
}

void TfMain::setQueryGroupsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5,
                                                      GroupBox6, GroupBox7, btnLancerRech})
        w->setEnabled(enabled);
}

void TfMain::Button_langueClick()
{
    setQueryGroupsEnabled(true);
    menuWidget()->setEnabled(true);
    if (RadioBox1->isChecked()) {
        Francais1->setChecked(true);
        Francais1Click();
    } else if (RadioBox2->isChecked()) {
        English1->setChecked(true);
        English1Click();
    } else if (RadioBox3->isChecked()) {
        English2->setChecked(true);
        English2Click();
    }
    Panel_langue->hide();
}

void TfMain::closeEvent(QCloseEvent* event)
{
    if (chargement_) {
        // The lists are being filled; close as soon as the loading is over.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfMain::FormCloseQuery()
{
    return !FormSoluce || !FormSoluce->isVisible() || FormSoluce->FormCloseQuery();
}

void TfMain::FormClose()
{
    writeConfiguration();
    for (QWidget* w : std::initializer_list<QWidget*>{FormSoluce, FormOrder, FormTele})
        if (w)
            w->hide();
}

// ---------------------------------------------------------------- language and word lists

void TfMain::Francais1Click() { switchLanguage(Francais1, "francais", "ODS"); }
void TfMain::English1Click() { switchLanguage(English1, "anglais", "SOW"); }
void TfMain::English2Click() { switchLanguage(English2, "anglais", "TWL"); }

void TfMain::switchLanguage(QAction* item, const char* newLangue, const char* newDicoref)
{
    // A click on the ticked item unticks it before we get here: tick it back, reload nothing.
    if (!item->isChecked()) {
        item->setChecked(true);
        return;
    }
    if (chargement_) {
        // One list at a time: a switch asked for while the lists fill is refused.
        item->setChecked(false);
        return;
    }
    for (QAction* other : {Francais1, English1, English2})
        if (other != item)
            other->setChecked(false);
    langue = QLatin1String(newLangue);
    dicoref = QLatin1String(newDicoref);
    change_langue();
    menuWidget()->update();
}

void TfMain::loadWordLists()
{
    const motrane::Language lang = language();
    const bool groupEnabled = GroupBox6->isEnabled();
    const bool searchEnabled = btnLancerRech->isEnabled();
    chargement_ = true;
    Langue1->setEnabled(false);
    GroupBox6->setEnabled(false);
    btnLancerRech->setEnabled(false);
    FormSoluce->setEnabled(false);

    motrane::LoadCallbacks callbacks;
    callbacks.lengthStarted = [this, lang](int n) {
        if (lang == motrane::Language::French)
            StatusBar1->setText(QStringLiteral("Chargement des mots de %1 lettres en cours...").arg(n));
        else if (lang == motrane::Language::English)
            StatusBar1->setText(QStringLiteral("Loading %1-letters words...").arg(n));
        QCoreApplication::processEvents();
    };
    callbacks.yield = [] { QCoreApplication::processEvents(); };
    const auto status = motrane::loadDictionary(services_.programFolder.toStdString(), dicoref.toStdString(),
                                                FormSoluce->wordLists(), callbacks);

    chargement_ = false;
    Langue1->setEnabled(true);
    GroupBox6->setEnabled(groupEnabled);
    btnLancerRech->setEnabled(searchEnabled);
    FormSoluce->setEnabled(true);

    if (status == motrane::LoadStatus::Complete) {
        StatusBar1->setText(text("Chargement des mots terminé.", "Load of words complete"));
    } else if (lang != motrane::Language::None) {
        services_.messages->inform(this, QString(),
                                   text("Erreur lors du chargement des dictionnaires", "Error while loading dictionnaries"),
                                   motrane::MessageBoxes::Look::Plain);
    }
}

void TfMain::change_langue()
{
    loadWordLists();

    const motrane::Language lang = language();
    motrane::applyTexts(this, motrane::mainWindowTexts(), lang);
    motrane::applyTexts(PopupMenu1, motrane::mainWindowTexts(), lang);
    if (lang != motrane::Language::None) {
        Label6->clear();
        applyWindowCaptions();
    }
    writeSummaryLabels(lang);

    FormSoluce->retranslate(lang);
    FormTele->retranslate(lang);
    FormOrder->retranslate(lang);
    FormSoluce->Btn_viderClick();

    if (closeRequested_) {
        closeRequested_ = false;
        close();
    }
}

// ---------------------------------------------------------------- word check

void TfMain::btnVerifierClick()
{
    ok = false;
    const motrane::WordCheckResult result =
        motrane::checkWord(FormSoluce->wordLists(), Edit9->text().toLatin1().toStdString());
    ch = QString::fromLatin1(QByteArray::fromStdString(result.word));
    if (result.verdict == motrane::WordCheckResult::Verdict::Ignored)
        return;
    ok = result.verdict == motrane::WordCheckResult::Verdict::Accepted;
    QPalette palette = Label6->palette();
    if (ok) {
        Label6->setText(text("Le mot ", "The word ") + ch + text(" est accepté.", " is accepted."));
        palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
        BitBtn1->setEnabled(true);
    } else {
        Label6->setText(text("Le mot ", "The word ") + ch + text(" est refusé.", " is refused."));
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        Edit9->setFocus();
        BitBtn1->setEnabled(false);
    }
    if (language() == motrane::Language::None)
        Label6->clear();
    Label6->setPalette(palette);
    Label6->setStyleSheet(QStringLiteral("color: %1;").arg(palette.color(QPalette::WindowText).name()));
}

void TfMain::Button5Click()
{
    Edit9->clear();
    Edit9->setFocus();
    Label6->clear();
    BitBtn1->setEnabled(false);
}

void TfMain::Edit9Change() { BitBtn1->setEnabled(false); }

bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Edit9KeyDown(edit, key) || Edit9KeyPress(edit, key))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfMain::Edit9KeyDown(QLineEdit* edit, QKeyEvent* key)
{
    if (!(key->modifiers() & Qt::ControlModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_C:
        edit->copy();
        return true;
    case Qt::Key_X:
        edit->cut();
        return true;
    case Qt::Key_V:
        edit->paste();
        return true;
    default:
        return false;
    }
}

bool TfMain::Edit9KeyPress(QLineEdit* edit, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (edit == Edit9)
            btnVerifierClick();
        else
            btnLancerRech->setFocus();
        return true;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || key->modifiers() & Qt::ControlModifier)
        return false;  // navigation and editing keys type no character
    const QChar c = typed.front();
    if (c == QChar(8) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
        return false;
    return c.isPrint();  // control characters (Tab, Escape, Delete) keep their editing role
}

// ---------------------------------------------------------------- other menu items

void TfMain::Combo_skinChange()
{
    if (skinFilling_ == 1 || Combo_skin->currentIndex() < 0)
        return;
    const motrane::SkinStyle skins(QDir(services_.programFolder).filePath(QStringLiteral("Skins")));
    if (skins.apply(Combo_skin->currentText()))
        skin = Combo_skin->currentText();
}

void TfMain::ScrabbleSoluce1Click()
{
    FormSoluce->show();
    FormSoluce->raise();
    FormSoluce->activateWindow();
}

void TfMain::Fentretoujoursaudessus1Click()
{
    const QPoint where = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, Fentretoujoursaudessus1->isChecked());
    move(where);
    show();
}
