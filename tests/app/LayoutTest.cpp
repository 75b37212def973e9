/*
 * Checks the arrangement of the program's windows under Qt's offscreen platform, which main sets
 * up as a framed 1024 x 768 screen before the application starts. Each test calls start to write a
 * configuration naming a layout, skin and language into the fresh program folder init made, then
 * builds the main window, lets it show and waits for its second layout. The checks combine three
 * sources: rule tables such as kQueryRules and kSolverRules, evaluated row by row by brokenRule;
 * layoutProblems for overlaps, overflow and cut text; and exact geometry equations each layout
 * must meet. Data-driven tests repeat this over every skin in the source tree's Skins folder and
 * both languages.
 */
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "LayoutChecks.h"
#include "ProgramFolder.h"
#include "RecordingMessageBoxes.h"
#include "WindowTestSupport.h"
#include "app/MainWindowLayout.h"
#include "app/Motrane_main.h"
#include "app/solver/DuplicatePanel.h"
#include "app/solver/Motrane_Soluce.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"
#include "app/SkinStyle.h"
#include "texts/WindowMeasures.h"

namespace {

// The screen the window tests see: 1024 x 768, and windows get a frame as on a desktop.
constexpr int kScreenWidth = 1024;
// Both values also go into the screen description main writes, so the expected positions below
// follow any change here.
constexpr int kScreenHeight = 768;

// Each data function below adds one row per skin this returns, so a new skin folder adds rows to
// every skin-driven test.
QStringList bundledSkins() { return motrane::SkinStyle(QStringLiteral(MOTRANE_SOURCE_DIR "/Skins")).available(); }

// The first row under the widget: a control whose screen top is 100 and height 25 gives 125, so an
// UnderBottom rule with n = 6 expects the next control's top at 131.
int bottomOnScreen(const QWidget* w) { return motrane::screenTop(w) + w->height(); }

// One rule of the query groups' arrangement, as the rule table states it.
enum class Rule {
    // brokenRule prints a rule by its number, so the order here is what a failure message's second
    // figure means: UnderCaption is 0 and HeightOf is 6.
    UnderCaption,   // top := caption bottom of `ref` (its group) + n
    UnderBottom,    // top := bottom of `ref` + n
    UnderTop,       // top := top of `ref` + n
    CentredOn,      // centred on `ref`
    EndsAt,         // bottom := bottom of `ref` + n
    HeightToBottom, // height (of a group) := bottom of `ref` (inside it) + n
    HeightOf,       // height := height of `ref`
};

// One row of a rule table. CentredOn and HeightOf ignore n; arrangementFaults skips rows whose
// compactToo is false when checking the compact layout.
struct Relation {
    // Both names are looked up anywhere under the window with findChild, which returns the first
    // match, so they must be unique there for the row to test the intended controls.
    const char* control;
    Rule rule;
    const char* ref;
    int n;
    bool compactToo;  // also holds in the compact layout, where the groups stay at the top of their pages
};

// Rows are independent of each other and their order only sets the order of the reported faults;
// one control may have several rows, such as a top and a height.
const Relation kQueryRules[] = {
    {"Button3", Rule::UnderCaption, "GroupBox3", 10, true},
    {"GroupBox3", Rule::HeightToBottom, "Button3", 10, true},
    {"Edit2", Rule::CentredOn, "Button3", 0, true},
    {"Edit3", Rule::UnderTop, "Edit2", 0, true},
    {"UpDown_jok", Rule::UnderTop, "Edit2", 0, true},
    {"UpDown_jok", Rule::HeightOf, "Edit2", 0, true},
    {"Lbl_lettres", Rule::CentredOn, "Button3", 0, true},
    {"Lbl_jok", Rule::UnderTop, "Lbl_lettres", 0, true},
    {"GroupBox7", Rule::UnderTop, "GroupBox3", 0, true},
    {"GroupBox1", Rule::UnderBottom, "GroupBox3", 6, false},
    {"Edit4", Rule::UnderCaption, "GroupBox1", 10, true},
    {"RadioButton4", Rule::UnderTop, "Edit4", -1, true},
    {"RadioButton1", Rule::UnderTop, "RadioButton4", 17, true},
    {"RadioButton5", Rule::UnderTop, "RadioButton1", 17, true},
    {"Edit5", Rule::EndsAt, "RadioButton5", -1, true},
    {"Lbl_let1", Rule::CentredOn, "Edit4", 0, true},
    {"Lbl_pos1", Rule::CentredOn, "Edit5", 0, true},
    {"UpDown_let1", Rule::UnderTop, "Edit5", 0, true},
    {"UpDown_let1", Rule::HeightOf, "Edit5", 0, true},
    {"Button6", Rule::UnderBottom, "Edit5", 10, true},
    {"GroupBox1", Rule::HeightToBottom, "Button6", 10, true},
    {"GroupBox2", Rule::UnderTop, "GroupBox1", 0, true},
    {"GroupBox2", Rule::HeightOf, "GroupBox1", 0, true},
    {"Edit6", Rule::UnderTop, "Edit4", 0, true},
    {"Lbl_let2", Rule::UnderTop, "Lbl_let1", 0, true},
    {"RadioButton6", Rule::UnderTop, "RadioButton4", 0, true},
    {"RadioButton10", Rule::UnderTop, "RadioButton1", 0, true},
    {"RadioButton7", Rule::UnderTop, "RadioButton5", 0, true},
    {"Edit7", Rule::UnderTop, "Edit5", 0, true},
    {"Lbl_pos2", Rule::UnderTop, "Lbl_pos1", 0, true},
    {"UpDown_let2", Rule::UnderTop, "UpDown_let1", 0, true},
    {"UpDown_let2", Rule::HeightOf, "Edit5", 0, true},
    {"Button7", Rule::UnderTop, "Button6", 0, true},
    {"GroupBox4", Rule::UnderBottom, "GroupBox1", 6, false},
    {"Edit8", Rule::UnderCaption, "GroupBox4", 10, true},
    {"Lbl_seq", Rule::CentredOn, "Edit8", 0, true},
    {"Button8", Rule::UnderBottom, "Edit8", 6, true},
    {"Edit10", Rule::CentredOn, "Button8", 0, true},
    {"UpDown_seq", Rule::UnderTop, "Edit10", 0, true},
    {"UpDown_seq", Rule::HeightOf, "Edit5", 0, true},
    {"Lbl_posseq", Rule::CentredOn, "Edit10", 0, true},
    {"RadioButton8", Rule::UnderTop, "Edit8", -1, true},
    {"RadioButton9", Rule::UnderTop, "RadioButton8", 17, true},
    {"RadioButton11", Rule::UnderTop, "RadioButton9", 17, true},
    {"GroupBox4", Rule::HeightToBottom, "Button8", 10, true},
    {"GroupBox5", Rule::UnderBottom, "GroupBox4", 6, false},
    {"edMotsDe", Rule::UnderCaption, "GroupBox5", 10, true},
    {"UpDown_long", Rule::UnderTop, "edMotsDe", 0, true},
    {"UpDown_long", Rule::HeightOf, "Edit5", 0, true},
    {"Lbl_long", Rule::CentredOn, "edMotsDe", 0, true},
    {"rbMotsPlusLongs", Rule::CentredOn, "edMotsDe", 0, true},
    {"RbMotsDe", Rule::UnderTop, "rbMotsPlusLongs", 0, true},
    {"RadioButton3", Rule::UnderTop, "rbMotsPlusLongs", 0, true},
    {"GroupBox5", Rule::HeightToBottom, "edMotsDe", 10, true},
    {"btnLancerRech", Rule::UnderBottom, "GroupBox5", 6, false},
    {"GroupBox6", Rule::UnderBottom, "btnLancerRech", 6, false},
    {"btnVerifier", Rule::UnderCaption, "GroupBox6", 10, true},
    {"Button5", Rule::UnderTop, "btnVerifier", 0, true},
    {"Edit9", Rule::CentredOn, "btnVerifier", 0, true},
    {"Lbl_verif", Rule::CentredOn, "btnVerifier", 0, true},
    {"Label6", Rule::UnderTop, "Lbl_rep", 0, true},
    {"GroupBox6", Rule::HeightToBottom, "BitBtn1", 10, true},
};

// The solver window's rules, for each skin.
const Relation kSolverRules[] = {
    {"GroupBox_Recherche", Rule::UnderBottom, "PanelPlateau", 6, true},
    {"rbTousLesMots", Rule::UnderCaption, "GroupBox_Recherche", 10, true},
    {"rbMotsPlusLongs", Rule::UnderBottom, "rbTousLesMots", 6, true},
    {"rbMotsDe", Rule::UnderBottom, "rbMotsPlusLongs", 6, true},
    {"Lbl_long", Rule::CentredOn, "rbMotsDe", 0, true},
    {"edMotsDe", Rule::CentredOn, "rbMotsDe", 0, true},
    {"udMotsDe", Rule::CentredOn, "rbMotsDe", 0, true},
    {"rbMotsDeA", Rule::UnderBottom, "rbMotsDe", 6, true},
    {"Lbl_longA1", Rule::CentredOn, "rbMotsDeA", 0, true},
    {"edMotsDeA1", Rule::CentredOn, "rbMotsDeA", 0, true},
    {"udMotsDeA1", Rule::CentredOn, "rbMotsDeA", 0, true},
    {"Lbl_longA2", Rule::UnderTop, "Lbl_longA1", 0, true},
    {"edMotsDeA2", Rule::UnderTop, "edMotsDeA1", 0, true},
    {"udMotsDeA2", Rule::UnderTop, "udMotsDeA1", 0, true},
    {"Btn_chercher", Rule::EndsAt, "edMotsDeA1", 0, true},
    {"GroupBox_Recherche", Rule::HeightToBottom, "rbMotsDeA", 10, true},
    {"GroupBox_pioche", Rule::UnderTop, "GroupBox_Recherche", 0, true},
    {"GroupBox_pioche", Rule::HeightOf, "GroupBox_Recherche", 0, true},
    {"Edit_pioche", Rule::UnderTop, "rbTousLesMots", 0, true},
    {"Lbl_pioche", Rule::CentredOn, "Edit_pioche", 0, true},
    {"Edit_def", Rule::UnderTop, "edMotsDeA1", 0, true},
    {"Lbl_def", Rule::CentredOn, "Edit_def", 0, true},
    {"Lbl_mot", Rule::CentredOn, "Edit_mot", 0, true},
    {"Btn_mot_choisi", Rule::UnderTop, "GroupBox_Recherche", 0, true},
    {"Btn_vider", Rule::EndsAt, "GroupBox_Recherche", 0, true},
    {"Lbl_def2", Rule::CentredOn, "Edit_def2", 0, true},
    {"btn_Valider", Rule::CentredOn, "Edit_def2", 0, true},
    {"BtnAttente", Rule::UnderBottom, "LblAttente", 10, true},
    {"PnlAttente", Rule::HeightToBottom, "BtnAttente", 10, true},
    {"GroupBox_partie", Rule::UnderTop, "GroupBox_resultats", 0, true},
    {"GroupBox_partie", Rule::HeightOf, "GroupBox_resultats", 0, true},
    {"Panel_partie", Rule::UnderTop, "Panel_def", 0, true},
    {"btn_annuler", Rule::CentredOn, "Panel_partie", 0, true},
    {"btn_retablir", Rule::CentredOn, "Panel_partie", 0, true},
    {"btn_gcg", Rule::CentredOn, "Panel_partie", 0, true},
    {"GroupBox_sac", Rule::UnderTop, "GroupBox_Recherche", 0, true},
    {"GroupBox_sac", Rule::HeightOf, "GroupBox_Recherche", 0, true},
    {"btn_tirage", Rule::UnderCaption, "GroupBox_sac", 10, true},
    {"lbl_lettres", Rule::UnderTop, "btn_tirage", 0, true},
    {"pioche_memo", Rule::UnderBottom, "lbl_lettres", 2, true},
    {"btn_auto", Rule::UnderBottom, "btn_tirage", 6, true},
    {"lbl_score", Rule::UnderBottom, "btn_auto", 8, true},
    {"btn_duplicate", Rule::UnderTop, "btn_tirage", 0, true},
    {"GroupBox_duplicate", Rule::UnderTop, "GroupBox_Recherche", 0, true},
    {"GroupBox_duplicate", Rule::HeightOf, "GroupBox_Recherche", 0, true},
    {"Lbl_numero", Rule::CentredOn, "Edit_numero", 0, true},
    {"Lbl_temps", Rule::CentredOn, "Combo_temps", 0, true},
    {"btn_retour", Rule::UnderTop, "Combo_temps", 0, true},
    {"btn_valider", Rule::UnderTop, "Combo_temps", 0, true},
};

// A laptop screen of 1366 x 768 less the room a desktop's panels take.
constexpr int kLaptopWidth = 1366;
// 768 - 48 = 720: the solver window's frame must be at most this tall.
constexpr int kLaptopHeightLessPanels = 768 - 48;

// Returns an empty string when the rule holds, otherwise a line naming both controls, the rule's
// number, n, the actual value and the expected one.
QString brokenRule(const QWidget* window, const Relation& r)
{
    auto* control = window->findChild<QWidget*>(QLatin1String(r.control));
    auto* ref = window->findChild<QWidget*>(QLatin1String(r.ref));
    // A renamed or missing control becomes a fault line instead of a null dereference below.
    if (!control || !ref)
        return QStringLiteral("%1 or %2 missing").arg(QLatin1String(r.control), QLatin1String(r.ref));
    int expected = 0, actual = 0;
    switch (r.rule) {
    case Rule::UnderCaption:
        // The control's y is in its own parent and the caption bottom is asked of the group, so
        // this rule presumes the control sits directly in that group.
        expected = motrane::captionBottom(qobject_cast<QGroupBox*>(ref)) + r.n;
        actual = control->y();
        break;
    case Rule::UnderBottom:
        // Rules that use screen tops can relate controls in different parents, because both sides
        // are measured the same way.
        expected = bottomOnScreen(ref) + r.n;
        actual = motrane::screenTop(control);
        break;
    case Rule::UnderTop:
        expected = motrane::screenTop(ref) + r.n;
        actual = motrane::screenTop(control);
        break;
    case Rule::CentredOn:
        // Integer division rounds towards zero: a 25-high reference and a 17-high control put the
        // control's top 4 below the reference's top.
        expected = motrane::screenTop(ref) + (ref->height() - control->height()) / 2;
        actual = motrane::screenTop(control);
        break;
    case Rule::EndsAt:
        expected = bottomOnScreen(ref) + r.n;
        actual = bottomOnScreen(control);
        break;
    case Rule::HeightToBottom:
        // The reference's y is inside the group being sized: Button3 at y 30, 25 high, with n = 10
        // requires GroupBox3 to be 65 high.
        expected = ref->y() + ref->height() + r.n;
        actual = control->height();
        break;
    case Rule::HeightOf:
        expected = ref->height();
        actual = control->height();
        break;
    }
    if (expected == actual)
        return {};
    // For example "Edit2 by 3 of Button3 0: 112 instead of 110", 3 being CentredOn.
    return QStringLiteral("%1 by %2 of %3 %4: %5 instead of %6")
        .arg(QLatin1String(r.control))
        .arg(int(r.rule))
        .arg(QLatin1String(r.ref))
        .arg(r.n)
        .arg(actual)
        .arg(expected);
}

}  // namespace

// Registers the arrangement enum with Qt's meta-type system so it can travel in a QVariant, as
// QTest data columns and queued signals need.
Q_DECLARE_METATYPE(motrane::MainWindowLayout::Arrangement)

class LayoutTest : public QObject {
    Q_OBJECT

private:
    // Recreated by init before each test, so each test's configuration file starts from what start
    // writes.
    std::unique_ptr<ProgramFolder> folder;
    // The window is given this member's address, so it must outlive every window a test creates;
    // it does, as windows are local to each test.
    RecordingMessageBoxes messages;

    // Returns nullptr when the window fails to create or never gets exposed, which every caller
    // turns into a failure with QVERIFY.
    std::unique_ptr<TfMain> start(const QByteArray& apparence, const QByteArray& skin, const QByteArray& langue)
    {
        // English gets the SOW dictionary and French ODS. The two replacements only act when the
        // base text holds exactly "Apparence=Standard" and "Skin=Cooller"; otherwise those entries
        // stay as they are.
        QByteArray config = configText(langue.constData(), langue == "anglais" ? "SOW" : "ODS");
        config.replace("Apparence=Standard", "Apparence=" + apparence);
        config.replace("Skin=Cooller", "Skin=" + skin);
        folder->write(QStringLiteral("Motrane_Conf.ini"), config);
        // The window reads its configuration from the folder written just above, so the file must
        // be in place before construction.
        auto window = std::make_unique<TfMain>(MainWindowServices{folder->path(), &messages});
        // FormCreate reads the configuration and arranges the window; false means it could not
        // start.
        if (!window->FormCreate())
            return nullptr;
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        // Once framed, the window measures its frame and takes its layout again.
        QTest::qWait(100);
        return window;
    }

    // Finds a descendant by object name and casts it to Control; callers use the result without a
    // null check, so the name must exist with that type.
    template <class Control = QWidget>
    static Control* c(const TfMain* w, const char* name)
    {
        return w->findChild<Control*>(QLatin1String(name));
    }

    // The five query groups and the search button, stacked in the standard layout; the results
    // group's height is derived from this sum in the standard and vertical layouts.
    static int sumOfQueryHeights(const TfMain* w)
    {
        int sum = 0;
        for (const char* name : {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "btnLancerRech"})
            sum += c(w, name)->height();
        return sum;
    }

    // Everything the layout and the skin arrange, checked on the window as it is now.
    static QStringList arrangementFaults(const TfMain* w, bool compact, bool vertical = false)
    {
        // Starts from the generic checks, then adds broken rules and the verdict and tab checks,
        // so one call gathers every fault of the current state.
        QStringList faults = layoutProblems(w);
        for (const Relation& r : kQueryRules) {
            // In the vertical layout the results stand under the word check instead.
            if (vertical && QLatin1String(r.control) == QLatin1String("GroupBox7"))
                continue;
            // In the compact layout each group has its own page, so rows that stack groups under
            // one another (compactToo false) do not apply.
            if (!compact || r.compactToo) {
                const QString broken = brokenRule(w, r);
                if (!broken.isEmpty())
                    faults << broken;
            }
        }
        // The verdict has the row under the check button, the definition button the row under it.
        QWidget* check = c(w, "btnVerifier");
        QWidget* definition = c(w, "BitBtn1");
        QWidget* answer = c(w, "Lbl_rep");
        // The verdict row begins 6 below the check button and is as tall as the definition button.
        // With the check button ending at 200, a 25-high definition button and a 17-high answer,
        // the row starts at 206, the answer's top must be 210 and the definition's 237.
        const int verdictRow = bottomOnScreen(check) + 6;
        if (motrane::screenTop(answer) != verdictRow + (definition->height() - answer->height()) / 2)
            faults << QStringLiteral("Lbl_rep not on the verdict row");
        if (motrane::screenTop(definition) != verdictRow + definition->height() + 6)
            faults << QStringLiteral("BitBtn1 not under the verdict row");
        // Every tab of the window shows whole, its caption too.
        for (const QTabBar* bar : w->findChildren<QTabBar*>()) {
            // tabRect's right edge is inclusive, so a last tab reaching the bar's width runs past
            // its end.
            if (bar->isVisibleTo(w) && bar->count() > 0 && bar->tabRect(bar->count() - 1).right() >= bar->width())
                faults << QStringLiteral("the tabs of %1 do not fit").arg(bar->parentWidget()->objectName());
            for (int i = 0; i < bar->count(); ++i) {
                // Each visible caption must fit its tab with 2 pixels to spare, whatever the style
                // draws around it.
                if (bar->isVisibleTo(w) && bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > bar->tabRect(i).width() - 2)
                    faults << QStringLiteral("tab \"%1\" is cut").arg(bar->tabText(i));
            }
        }
        return faults;
    }

private slots:
    // Qt Test calls init before every test function, so each test gets a fresh folder and an empty
    // message recorder.
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        messages = RecordingMessageBoxes();
    }

    // Each row names the single fault to introduce and the start of the one problem expected; an
    // empty problem means none at all. Clipped rows fix only the text up to "is ", since the
    // missing room depends on the font and style.
    void layoutCheckSeesEveryKindOfFault_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("problem");
        QTest::newRow("none") << "none" << "";
        QTest::newRow("overlap") << "overlap" << "Button1 (10,40 80x25) overlaps Button2 (60,50 80x25)";
        QTest::newRow("outside") << "outside" << "Button2 (150,50 80x25) sticks out of Group (200x100)";
        QTest::newRow("clipped label") << "label" << "Label (10,20 20x17) is ";
        QTest::newRow("clipped radio") << "radio" << "Radio (100,20 40x17) is ";
        QTest::newRow("clipped caption") << "caption" << "Group (5,5 200x100) is ";
        QTest::newRow("hidden controls are not looked at") << "hidden" << "";
    }

    // The unchanged window has no fault: the label is exactly its hinted width, the radio button 4
    // wider, and both buttons lie apart inside the group. Each row then changes one thing.
    void layoutCheckSeesEveryKindOfFault()
    {
        // Guards the layout checks the window tests rely on: each kind of fault is reported, and only it.
        QFETCH(QString, fault);
        QFETCH(QString, problem);
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        window.resize(300, 200);
        auto* group = new QGroupBox(QStringLiteral("Pioche"), &window);
        group->setObjectName(QStringLiteral("Group"));
        group->setGeometry(5, 5, 200, 100);
        auto* label = new QLabel(QStringLiteral("Lettres"), group);
        label->setObjectName(QStringLiteral("Label"));
        label->setGeometry(10, 20, label->sizeHint().width(), 17);
        auto* radio = new QRadioButton(QStringLiteral("Tous"), group);
        radio->setObjectName(QStringLiteral("Radio"));
        radio->setGeometry(100, 20, radio->sizeHint().width() + 4, 17);
        auto* one = new QPushButton(QStringLiteral("Un"), group);
        one->setObjectName(QStringLiteral("Button1"));
        one->setGeometry(10, 40, 80, 25);
        auto* two = new QPushButton(QStringLiteral("Deux"), group);
        two->setObjectName(QStringLiteral("Button2"));
        two->setGeometry(100, 50, 80, 25);

        // Button2 at 60,50 covers 60..139 by 50..74 and so crosses Button1's 10..89 by 40..64; at
        // 150 it would end at 229, past the group's 200.
        if (fault == QLatin1String("overlap"))
            two->move(60, 50);
        else if (fault == QLatin1String("outside"))
            two->move(150, 50);
        else if (fault == QLatin1String("label"))
            label->resize(20, 17);
        else if (fault == QLatin1String("radio"))
            radio->resize(40, 17);
        else if (fault == QLatin1String("caption"))
            group->setTitle(QStringLiteral("Une légende bien plus longue que la boîte qui la porte"));
        else if (fault == QLatin1String("hidden")) {
            // The same overlap as the "overlap" row, but hidden, so no problem must be reported.
            two->move(60, 50);
            two->hide();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList problems = layoutProblems(&window);
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        } else {
            // Exactly one line, so the check reports the introduced fault and nothing else.
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.front().startsWith(problem), qPrintable(problems.front()));
        }
    }

    // Every bundled skin crossed with the three layouts and both languages: six rows per skin.
    void everySkinLayoutAndLanguageFollowsTheRules_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<QByteArray>("apparence");
        QTest::addColumn<QByteArray>("langue");
        for (const QString& skin : bundledSkins())
            for (const char* apparence : {"Standard", "Compacte", "Verticale"})
                for (const char* langue : {"francais", "anglais"})
                    QTest::addRow("%s, %s, %s", qPrintable(skin), apparence, langue)
                        << skin.toLatin1() << QByteArray(apparence) << QByteArray(langue);
    }

    void everySkinLayoutAndLanguageFollowsTheRules()
    {
        // The arrangement rules hold on the real window, computed from the skin's own heights and
        // captions, and no control overlaps another, leaves its parent or cuts its text.
        QFETCH(QByteArray, skin);
        QFETCH(QByteArray, apparence);
        QFETCH(QByteArray, langue);
        auto w = start(apparence, skin, langue);
        QVERIFY(w);
        QCOMPARE(w->skin, QString::fromLatin1(skin));
        const QWidget* rack = c(w.get(), "GroupBox3");
        const QWidget* results = c(w.get(), "GroupBox7");
        const QWidget* status = c(w.get(), "StatusBar");
        const QWidget* strip = c(w.get(), "bsSkinPanel1");
        // The status bar's band below the content, added to every expected frame height.
        const int band = motrane::bottomBand(status);
        QVERIFY(w->frameGeometry() != w->geometry());  // the frame is measured, not assumed away

        // The compact layout opens on the first page, centred on the screen, and is checked on
        // each of its six pages in turn.
        if (apparence == "Compacte") {
            auto* pages = c<QTabWidget>(w.get(), "PageControl3");
            QVERIFY(w->Onglets1->isChecked());
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(w->frameGeometry().topLeft(),
                     QPoint((kScreenWidth - w->frameGeometry().width()) / 2, (kScreenHeight - w->frameGeometry().height()) / 2));
            // The group each page shows, by page index; page 5 holds the results group, whose page
            // is sized another way.
            const char* const groups[] = {"GroupBox3", "GroupBox1", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"};
            for (int page = 0; page < 6; ++page) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
                const QString where = QStringLiteral("page %1: ").arg(page);
                QWidget* search = c(w.get(), "btnLancerRech");
                QWidget* summary = c(w.get(), "StringGrid1");
                // The distance from the pages' top to the first page's group, taken as the offset
                // of each page's group.
                const int d = motrane::screenTop(rack) - motrane::screenTop(pages);
                if (page != 5)
                    QCOMPARE(pages->height(), c(w.get(), groups[page])->height() + d + 10);
                // Only page 4, the word check, hides the search button and the summary.
                QCOMPARE(search->isVisible(), page != 4);
                QCOMPARE(summary->isVisible(), page != 4);
                if (page == 4) {
                    QCOMPARE(w->frameGeometry().height(),
                             motrane::topOffset(pages) + pages->height() + 6 + band);
                } else if (page != 5) {
                    // In window coordinates the search button sits 30 below the pages' height and
                    // is centred under them.
                    QCOMPARE(search->mapTo(w.get(), QPoint(0, 0)).y(), pages->height() + 30);
                    QCOMPARE(search->x(), pages->x() + (pages->width() - search->width()) / 2);
                    QCOMPARE(motrane::screenTop(summary), bottomOnScreen(search) + 8);
                    // The summary grid keeps a fixed width of 402 on every page that shows it.
                    QCOMPARE(summary->width(), 402);
                    QCOMPARE(w->frameGeometry().height(), motrane::topOffset(pages) + pages->height() + search->height() +
                                                              summary->height() + 20 + band);
                    QCOMPARE(w->frameGeometry().width(), pages->width() + 2 * motrane::leftOffset(pages));
                } else {
                    // The results page: as the user sized it (530 on the first visit), 10 wider than the pages.
                    QCOMPARE(w->frameGeometry().height(), w->old_hauteur);
                    QCOMPARE(w->frameGeometry().width(), pages->width() + 10);
                    QCOMPARE(summary->mapTo(w.get(), QPoint(0, 0)).y() + summary->height() + 6,
                             status->mapTo(w.get(), QPoint(0, 0)).y());
                    QCOMPARE(bottomOnScreen(search) + 8, motrane::screenTop(summary));
                    QCOMPARE(results->height(), pages->height() - (motrane::screenTop(results) - motrane::screenTop(pages)) - 10);
                }
                const QStringList faults = arrangementFaults(w.get(), true);
                QVERIFY2(faults.isEmpty(), qPrintable(where + faults.join(QLatin1Char('\n'))));
            }
            return;
        }

        // Outside the compact layout the rack starts 6 below the skin strip at the window's top.
        QCOMPARE(rack->mapTo(w.get(), QPoint(0, 0)).y(), strip->height() + 6);
        if (apparence == "Standard") {
            QVERIFY(w->Standard1->isChecked());
            // The results group spans the stacked query column plus 30, and the window holds the
            // rack, a 6-pixel gap and the results side by side.
            QCOMPARE(results->height(), sumOfQueryHeights(w.get()) + 30);
            QCOMPARE(w->frameGeometry().width(), rack->width() + 6 + results->width() + 2 * motrane::leftOffset(rack));
            QCOMPARE(w->frameGeometry().height(), motrane::topOffset(rack) + results->height() + 6 + band);
            QCOMPARE(w->frameGeometry().topLeft(), QPoint(10, 20));  // the configured place
        } else {
            QVERIFY(w->Verticale1->isChecked());
            QVERIFY(!w->Standard1->isChecked());
            const QWidget* check = c(w.get(), "GroupBox6");
            // Pinned to the right edge, from the top of the screen to its bottom.
            QCOMPARE(w->frameGeometry(), QRect(kScreenWidth - w->frameGeometry().width(), 0, w->frameGeometry().width(), kScreenHeight));
            QCOMPARE(motrane::screenTop(results), bottomOnScreen(check) + 6);
            QCOMPARE(results->x(), check->x());
            QCOMPARE(results->width(), check->width());
            QCOMPARE(w->frameGeometry().width(), rack->width() + 2 * motrane::leftOffset(rack));
            // The results group takes what remains of the 768 rows under the query column, and
            // must keep more than 100 of them.
            QCOMPARE(results->height(),
                     kScreenHeight - sumOfQueryHeights(w.get()) - 42 - band - motrane::topOffset(rack));
            QVERIFY(results->height() > 100);
        }
        // In the standard and vertical layouts the results pages are 36 shorter than their group.
        QCOMPARE(c(w.get(), "PageControl2")->height(), results->height() - 36);
        // The vertical flag makes arrangementFaults skip the GroupBox7 row, since the results move
        // under the word check there.
        const QStringList faults = arrangementFaults(w.get(), false, apparence == "Verticale");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // One row per layout, with the menu item that ticks it.
    void choosingTheTickedLayoutChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("apparence");
        QTest::addColumn<QString>("item");
        QTest::newRow("standard") << QByteArray("Standard") << "Standard1";
        QTest::newRow("compact") << QByteArray("Compacte") << "Onglets1";
        QTest::newRow("vertical") << QByteArray("Verticale") << "Verticale1";
    }

    // Triggering a checked action unchecks it; the window must tick it back and return without
    // arranging again.
    void choosingTheTickedLayoutChangesNothing()
    {
        // The ticked layout's item unticks itself when chosen; its command ticks it back and stops.
        QFETCH(QByteArray, apparence);
        QFETCH(QString, item);
        auto w = start(apparence, "Cooller", "francais");
        QVERIFY(w);
        auto* action = w->findChild<QAction*>(item);
        QVERIFY(action->isChecked());
        const QRect frame = w->frameGeometry();
        // Moving the window first means a fresh arrangement would show as a changed position.
        w->move(w->x() + 7, w->y() + 5);
        const QPoint moved = w->pos();
        // Cleared here so that only a new arrangement could set it again.
        w->redim = false;
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(!w->redim);
        QCOMPARE(w->pos(), moved);
        QCOMPARE(w->frameGeometry().size(), frame.size());
    }

    void standardLayoutGoesBackToTheConfiguredPlace()
    {
        // Moved, then arranged anew: the window returns to "Left" and "Top" of the configuration,
        // pulled inside the work area; the configuration keeps the layout it was read with.
        auto w = start("Compacte", "Nuit", "anglais");
        QVERIFY(w);
        w->Standard1->trigger();
        QVERIFY(w->Standard1->isChecked());
        QVERIFY(!w->Onglets1->isChecked());
        // Arranging anew sets redim, unlike the no-op in the previous test.
        QVERIFY(w->redim);
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(10, 20));
        QVERIFY(!c(w.get(), "PageControl3")->isVisible());
        QVERIFY(!c(w.get(), "StringGrid1")->isVisible());
        QCOMPARE(c(w.get(), "GroupBox3")->parentWidget(), w->centralWidget());
        QVERIFY(arrangementFaults(w.get(), false).isEmpty());

        // Left 900 and Top 700 would put the window past the 1024 x 768 screen, so arranging must
        // pull it back to end at the screen's right and bottom edges. Switching to compact first
        // keeps Standard1 from being the ticked item, whose trigger would change nothing.
        folder->write(QStringLiteral("Motrane_Conf.ini"),
                      configText("anglais", "SOW").replace("Left=10\r\nTop=20", "Left=900\r\nTop=700"));
        w->Onglets1->trigger();
        w->Standard1->trigger();
        QCOMPARE(w->frameGeometry().right() + 1, kScreenWidth);
        QCOMPARE(w->frameGeometry().bottom() + 1, kScreenHeight);
        // Closing writes the configuration, which must still name the layout read at start-up, not
        // the one chosen since.
        QVERIFY(w->close());
        QVERIFY(folder->read(QStringLiteral("Motrane_Conf.ini")).contains("Apparence=Compacte"));
    }

    void verticalLayoutIsPinnedTopRightFromAnyLayout()
    {
        // Wherever the window was, the vertical layout ends at the top right corner, as tall as the work area.
        auto w = start("Standard", "Contraste", "francais");
        QVERIFY(w);
        w->move(200, 150);
        w->Verticale1->trigger();
        QVERIFY(w->Verticale1->isChecked());
        QVERIFY(!w->Standard1->isChecked());
        const QRect frame = w->frameGeometry();
        // topRight is inclusive, so the frame's right column is 1023.
        QCOMPARE(frame.topRight(), QPoint(kScreenWidth - 1, 0));
        QCOMPARE(frame.height(), kScreenHeight);
        QVERIFY(arrangementFaults(w.get(), false, true).isEmpty());
    }

    void compactResultsPageKeepsTheUsersHeight()
    {
        // First shown 530 high and 10 wider than the pages; a height the user gives it is used on the
        // next visit; never under 400.
        auto w = start("Compacte", "Cooller", "francais");
        QVERIFY(w);
        auto* pages = c<QTabWidget>(w.get(), "PageControl3");
        pages->setCurrentIndex(5);
        QCoreApplication::processEvents();
        QCOMPARE(w->frameGeometry().height(), 530);
        QCOMPARE(w->frameGeometry().width(), pages->width() + 10);
        QVERIFY(w->minimumHeight() < w->maximumHeight());
        // resize sets the client height, so the frame's extra height is taken off to make the
        // frame 640 high.
        w->resize(w->width(), 640 - (w->frameGeometry().height() - w->height()));
        QCoreApplication::processEvents();
        QCOMPARE(w->frameGeometry().height(), 640);
        QVERIFY(arrangementFaults(w.get(), true).isEmpty());

        // Leaving the results page stores its height in old_hauteur and fixes the window's height
        // again; returning restores the stored 640.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(w->old_hauteur, 640);
        QVERIFY(w->minimumHeight() == w->maximumHeight());
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(5).center());
        QCOMPARE(pages->currentIndex(), 5);
        QCOMPARE(w->frameGeometry().height(), 640);

        // A client height of 200 is below the limit, so the frame ends up 400 high.
        w->resize(w->width(), 200);
        QCoreApplication::processEvents();
        QCOMPARE(w->frameGeometry().height(), 400);
        QVERIFY(arrangementFaults(w.get(), true).isEmpty());
    }

    // room is 36 in the standard and vertical layouts and 32 on the compact results page, each for
    // two skins.
    void resultPagesTakeTheHeightOfTheirLayout_data()
    {
        QTest::addColumn<QString>("apparence");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("room");  // what the caption and the margin below take from the group
        for (const char* skin : {"Cooller", "Nuit"}) {
            QTest::addRow("standard, %s", skin) << "Standard" << skin << 36;
            QTest::addRow("vertical, %s", skin) << "Verticale" << skin << 36;
            QTest::addRow("compact, %s", skin) << "Compacte" << skin << 32;
        }
    }

    void resultPagesTakeTheHeightOfTheirLayout()
    {
        // The results group resized its pages 36 short whatever the layout, and the compact page's
        // resize measured another margin: the pages are 36 shorter than the group in the standard
        // and vertical layouts, 32 on the compact page, through every way into the layout.
        QFETCH(QString, apparence);
        QFETCH(QString, skin);
        QFETCH(int, room);
        auto w = start(apparence.toLatin1().constData(), skin.toLatin1().constData(), "francais");
        QVERIFY(w);
        auto* compactPages = c<QTabWidget>(w.get(), "PageControl3");
        QWidget* results = c(w.get(), "GroupBox7");
        QWidget* pages = c(w.get(), "PageControl2");
        const bool compact = apparence == "Compacte";
        // In the compact layout the results group lives on page 5, so that page is shown before
        // measuring.
        auto check = [&](const char* when) {
            if (compact) {
                compactPages->setCurrentIndex(5);
                QCoreApplication::processEvents();
            }
            QVERIFY2(pages->height() == results->height() - room,
                     qPrintable(QStringLiteral("%1: group %2, pages %3").arg(when).arg(results->height()).arg(pages->height())));
            QCOMPARE(pages->y(), 24);
        };
        check("at start");
        if (compact) {
            w->resize(w->width(), 640 - (w->frameGeometry().height() - w->height()));
            QCoreApplication::processEvents();
            check("after a resize");
        }
        // Another layout and back again.
        QAction* other = compact ? w->Standard1 : w->Onglets1;
        QAction* back = compact ? w->Onglets1 : apparence == "Standard" ? w->Standard1 : w->Verticale1;
        other->trigger();
        QCoreApplication::processEvents();
        back->trigger();
        QCoreApplication::processEvents();
        check("back from another layout");
    }

    // Clearing stop stands for a running search, during which a click on another tab must leave
    // the page unchanged; once stop is set the same click works.
    void compactPageStaysWhileASearchRuns()
    {
        // A search lets messages through: a click on another tab meanwhile changes nothing.
        auto w = start("Compacte", "Cooller", "francais");
        QVERIFY(w);
        auto* pages = c<QTabWidget>(w.get(), "PageControl3");
        w->stop = false;
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(2).center());
        QCOMPARE(pages->currentIndex(), 0);
        w->stop = true;
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(2).center());
        QCOMPARE(pages->currentIndex(), 2);
    }

    void checkPageHidesTheSearchButtonAndSummary()
    {
        // On "Vérifier" the window is just tall enough for the word check group.
        auto w = start("Compacte", "Bois", "anglais");
        QVERIFY(w);
        auto* pages = c<QTabWidget>(w.get(), "PageControl3");
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(4).center());
        QCOMPARE(pages->currentIndex(), 4);
        QVERIFY(!c(w.get(), "btnLancerRech")->isVisible());
        QVERIFY(!c(w.get(), "StringGrid1")->isVisible());
        const QWidget* check = c(w.get(), "GroupBox6");
        // The check group ends 10 above the pages' bottom, and the window holds just the pages, 6
        // more and the status band.
        QCOMPARE(motrane::screenTop(check) + check->height() + 10, motrane::screenTop(pages) + pages->height());
        QCOMPARE(w->frameGeometry().height(),
                 motrane::topOffset(pages) + pages->height() + 6 + motrane::bottomBand(c(w.get(), "StatusBar")));
    }

    void skinChosenAtRunTimeRearrangesTheWindow()
    {
        // Another skin gives other heights: the window follows them at once.
        auto w = start("Standard", "Cooller", "francais");
        QVERIFY(w);
        const int before = c(w.get(), "GroupBox3")->height();
        // Choosing the skin in the combo box takes effect before setCurrentIndex returns, so the
        // checks below see the new skin.
        w->Combo_skin->setCurrentIndex(w->Combo_skin->findText(QStringLiteral("Contraste")));
        QCOMPARE(w->skin, QStringLiteral("Contraste"));
        const QStringList faults = arrangementFaults(w.get(), false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(c(w.get(), "GroupBox7")->height(), sumOfQueryHeights(w.get()) + 30);
        // A changed height shows the window was rearranged, not merely left as it was while the
        // rules still held.
        QVERIFY(c(w.get(), "GroupBox3")->height() != before);
    }

    void alwaysOnTopFollowsItsItem()
    {
        // The item keeps the window above the others while ticked, for this run only.
        auto w = start("Standard", "Cooller", "francais");
        QVERIFY(w);
        // Each trigger flips the stay-on-top flag, so two triggers leave the window as it started.
        w->Fentretoujoursaudessus1->trigger();
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        w->Fentretoujoursaudessus1->trigger();
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void solverWindowIsCentredOnTheScreenWhenFirstShown()
    {
        // The solver window first shows in the middle of the screen, frame included; on a screen
        // narrower than the window (it is made for 1366 pixels, this screen has 1024) its left edge
        // stays on the screen. Shown again it stays where the player put it.
        auto w = start("Standard", "Cooller", "francais");
        QVERIFY(w);
        w->ScrabbleSoluce1->trigger();
        QWidget* solver = w->FormSoluce;
        QVERIFY(QTest::qWaitForWindowExposed(solver));
        const QRect frame = solver->frameGeometry();
        QVERIFY(frame.height() < kScreenHeight);
        // A window wider than the screen is pinned at x 0: a 1200-wide frame would give (1024 -
        // 1200) / 2 = -88, clamped to 0.
        QCOMPARE(frame.topLeft(), QPoint(std::max(0, (kScreenWidth - frame.width()) / 2), (kScreenHeight - frame.height()) / 2));
        // Moved by -60,40, hidden and shown again, the window must keep the position the player
        // gave it.
        solver->move(frame.topLeft() + QPoint(-60, 40));
        const QPoint moved = solver->pos();
        solver->hide();
        w->ScrabbleSoluce1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(solver));
        QCOMPARE(solver->pos(), moved);
    }

    // Every bundled skin with both languages.
    void solverWindowFollowsTheSkinRules_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<QByteArray>("langue");
        for (const QString& skin : bundledSkins())
            for (const char* langue : {"francais", "anglais"})
                QTest::addRow("%s, %s", qPrintable(skin), langue) << skin.toLatin1() << QByteArray(langue);
    }

    void solverWindowFollowsTheSkinRules()
    {
        // The solver's columns under the board follow the skin's heights; the game record and the
        // draw bag stand beside them; the window holds them and its three bars, fits a 1366 x 768
        // screen with its panels, and nothing overlaps, leaves its parent or cuts its text.
        QFETCH(QByteArray, skin);
        QFETCH(QByteArray, langue);
        auto w = start("Standard", skin, langue);
        QVERIFY(w);
        w->ScrabbleSoluce1->trigger();
        QWidget* solver = w->FormSoluce;
        QVERIFY(QTest::qWaitForWindowExposed(solver));
        QCoreApplication::processEvents();
        QStringList faults;
        // Solver rules apply in every case, so none is skipped for a layout.
        for (const Relation& r : kSolverRules) {
            const QString broken = brokenRule(solver, r);
            if (!broken.isEmpty())
                faults << broken;
        }
        auto* board = solver->findChild<QWidget*>(QStringLiteral("PanelPlateau"));
        auto* search = solver->findChild<QWidget*>(QStringLiteral("GroupBox_Recherche"));
        auto* results = solver->findChild<QWidget*>(QStringLiteral("GroupBox_resultats"));
        auto* progress = solver->findChild<QWidget*>(QStringLiteral("ProgressBar"));
        auto* choose = solver->findChild<QWidget*>(QStringLiteral("Btn_mot_choisi"));
        auto* open = solver->findChild<QWidget*>(QStringLiteral("btn_open"));
        auto* save = solver->findChild<QWidget*>(QStringLiteral("btn_save"));
        auto* empty = solver->findChild<QWidget*>(QStringLiteral("Btn_vider"));
        // Three buttons of the same height share the span from Btn_mot_choisi's top to Btn_vider's
        // top with three equal gaps: at y 100 with height 25 and Btn_vider at 205, the gap is (205
        // - 100 - 75) / 3 = 10, putting btn_open at 135 and btn_save at 170.
        const int gap = (empty->y() - choose->y() - 3 * choose->height()) / 3;
        QCOMPARE(open->y(), choose->y() + choose->height() + gap);
        QCOMPARE(save->y(), open->y() + open->height() + gap);
        auto* record = solver->findChild<QWidget*>(QStringLiteral("GroupBox_partie"));
        // The board, the results and the game record side by side, the frame's left and right
        // offsets, and 14 pixels of gaps.
        QCOMPARE(solver->frameGeometry().width(),
                 board->width() + results->width() + record->width() + 2 * motrane::leftOffset(board) + 14);
        QVERIFY(solver->frameGeometry().width() <= kLaptopWidth);
        QVERIFY(solver->frameGeometry().height() <= kLaptopHeightLessPanels);
        // The height is the offset above the board, the results and search groups, 14 of gaps, and
        // everything from the progress bar's top to the frame's bottom.
        QCOMPARE(solver->frameGeometry().height(), motrane::topOffset(board) + results->height() + search->height() + 14 +
                                                       (solver->frameGeometry().bottom() + 1 - motrane::screenTop(progress)));
        QVERIFY(motrane::screenTop(progress) > bottomOnScreen(search));
        // Everything a player needs shows at this size: nothing sticks out, overlaps or is cut.
        faults << layoutProblems(solver, {QStringLiteral("PanelPlateau")});
        // Each of these must be visible and lie wholly inside the solver's rectangle, mapped into
        // its coordinates.
        for (const char* name : {"PanelPlateau", "chevalet", "ListView", "ListViewPartie", "btn_annuler", "btn_retablir",
                                 "btn_gcg", "pioche_memo", "btn_tirage", "btn_duplicate", "btn_auto", "lbl_score", "Btn_mot_choisi",
                                 "btn_open", "btn_save", "Btn_vider", "Edit_pioche", "Edit_mot", "Btn_chercher",
                                 "StatusPanelPioche", "StatusPanel1", "StatusPanel2"}) {
            auto* control = solver->findChild<QWidget*>(QLatin1String(name));
            if (!control || !control->isVisible())
                faults << QStringLiteral("%1 is not shown").arg(QLatin1String(name));
            else if (!solver->rect().contains(QRect(control->mapTo(solver, QPoint(0, 0)), control->size())))
                faults << QStringLiteral("%1 lies outside the window").arg(QLatin1String(name));
        }
        // The duplicate group in the bag's place, before a game and during one.
        auto* bag = solver->findChild<QWidget*>(QStringLiteral("GroupBox_sac"));
        auto* duplicate = solver->findChild<motrane::DuplicatePanel*>(QStringLiteral("GroupBox_duplicate"));
        // The duplicate group takes the bag's place for both of its states, and the bag is shown
        // again afterwards so the window ends as it started.
        bag->hide();
        duplicate->show();
        for (const bool playing : {false, true}) {
            // The flag chooses which set of controls the duplicate group shows, so each state has
            // its own list to find.
            duplicate->showPlaying(playing);
            faults << layoutProblems(solver, {QStringLiteral("PanelPlateau")});
            const auto names = playing ? std::vector<const char*>{"lbl_tour", "lbl_chrono", "lbl_totaux", "btn_valider",
                                                                  "btn_passer", "btn_arreter", "lbl_resultat"}
                                       : std::vector<const char*>{"Lbl_numero", "Edit_numero", "Lbl_temps",
                                                                  "Combo_temps", "btn_commencer", "btn_retour"};
            for (const char* name : names) {
                auto* control = duplicate->findChild<QWidget*>(QLatin1String(name));
                if (!control || !control->isVisible())
                    faults << QStringLiteral("%1 is not shown").arg(QLatin1String(name));
                else if (!duplicate->rect().contains(QRect(control->mapTo(duplicate, QPoint(0, 0)), control->size())))
                    faults << QStringLiteral("%1 lies outside its group").arg(QLatin1String(name));
            }
        }
        duplicate->showPlaying(false);
        duplicate->hide();
        bag->show();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The same rows as the solver test: every skin with both languages.
    void downloadAndWebPageWindowsFollowTheSkinRules_data() { solverWindowFollowsTheSkinRules_data(); }

    void downloadAndWebPageWindowsFollowTheSkinRules()
    {
        // The download window's lines, gauge and button stand by the skin's heights and the
        // window holds them; the web page window's site bar centres its labels on its controls.
        QFETCH(QByteArray, skin);
        QFETCH(QByteArray, langue);
        auto w = start("Standard", skin, langue);
        QVERIFY(w);
        TFormTele* download = w->FormTele;
        download->show();
        QVERIFY(QTest::qWaitForWindowExposed(download));
        // Called after showing, so the download window is measured as the skin arranges it once
        // visible.
        download->SkinResize();
        QWidget* group = download->GroupBoxTele;
        QStringList faults;
        const Relation downloadRules[] = {
            {"LblTaille", Rule::UnderCaption, "GroupBoxTele", 10, true},
            {"LblDelai", Rule::UnderBottom, "LblTaille", 10, true},
            {"LblTempsRestant", Rule::UnderBottom, "LblDelai", 10, true},
            {"GroupBoxTele", Rule::HeightToBottom, "LblTempsRestant", 10, true},
            {"GaugeTele", Rule::UnderBottom, "GroupBoxTele", 10, true},
            {"BtnTele", Rule::UnderBottom, "GaugeTele", 10, true},
        };
        for (const Relation& r : downloadRules) {
            const QString broken = brokenRule(download, r);
            if (!broken.isEmpty())
                faults << broken;
        }
        QCOMPARE(download->GaugeTele->x(), group->x());
        QCOMPARE(download->GaugeTele->width(), group->width());
        QCOMPARE(download->frameGeometry().width(), group->width() + 2 * motrane::leftOffset(group));
        // The frame holds the group, then the gauge and the button, each 10 below the one before,
        // then 10 more and the status band.
        QCOMPARE(download->frameGeometry().height(),
                 motrane::topOffset(group) + group->height() + 10 + download->GaugeTele->height() + 10 +
                     download->BtnTele->height() + 10 + motrane::bottomBand(download->StatusBar));
        faults << layoutProblems(download);

        TFormOrder* web = w->FormOrder;
        web->show();
        QVERIFY(QTest::qWaitForWindowExposed(web));
        // The combo box and the edit sit 8 from the top, the labels are centred on the combo box,
        // and the panel leaves 8 above and below it.
        QCOMPARE(web->cboDictionnaire->y(), 8);
        QCOMPARE(web->EdDictionnaire->y(), 8);
        QCOMPARE(web->LblDictionnaire->y(), (web->cboDictionnaire->height() - web->LblDictionnaire->height()) / 2 + 8);
        QCOMPARE(web->LblMot->y(), web->LblDictionnaire->y());
        QCOMPARE(web->PnlDictionnaire->height(), web->cboDictionnaire->height() + 16);
        faults << layoutProblems(web);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    // A desktop-sized screen whose windows are framed, so that the rules' outer measures differ
    // from the client area's.
    QTemporaryDir config;
    // The screen description must be written before QApplication exists, since the platform plugin
    // reads it when the application starts.
    const QString screen = config.filePath(QStringLiteral("screen.json"));
    QFile file(screen);
    // Without the file no screen can be set up, so the run stops with status 1.
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Window frame margins make frameGeometry differ from geometry, which the tests check;
    // synchronous events apply moves and resizes before the calls return.
    file.write(QStringLiteral("{\"synchronousWindowSystemEvents\": true, \"windowFrameMargins\": true, \"screens\": "
                              "[{\"name\": \"Test\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(kScreenWidth)
                   .arg(kScreenHeight)
                   .toUtf8());
    file.close();
    // The offscreen platform takes the configuration file as an option of the platform name.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screen));
    QApplication app(argc, argv);
    LayoutTest test;
    // qExec runs the private slots in declaration order, calling init before each test and each
    // data function before its test.
    return QTest::qExec(&test, argc, argv);
}

#include "LayoutTest.moc"
