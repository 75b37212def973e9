/*
 * Runs the word finder's main window: the constructor builds the query, word-check, results and
 * language panels and wires the menus, while FormCreate does the real start-up afterwards.
 * FormCreate decides where files live, checks the installation, creates the solver, browser,
 * download and about windows, reads the configuration, applies skin and layout, loads the word
 * lists and starts a version check. Language switches go through switchLanguage and change_langue,
 * which reload the lists inside whileListsLocked. While lists load or a search runs, closing and
 * switching are held off; a close asked for meanwhile is kept in closeRequested_ and carried out
 * by closeIfAsked. Settings are written back at close only when the configuration file had been
 * read.
 */
#include "app/Motrane_main.h"

#include <QAction>
#include <QResizeEvent>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "app/ApplicationLook.h"
#include "app/IniFile.h"
#include "app/LanguagePanel.h"
#include "app/LayoutCommands.h"
#include "app/MainWindowControls.h"
#include "app/ListImportController.h"
#include "app/MenuKeys.h"
#include "app/MessageBoxes.h"
#include "app/PageFileDialog.h"
#include "app/ScreenPlace.h"
#include "app/WordSearch.h"
#include "app/solver/DuplicateController.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/Motrane_about.h"
#include "app/Version.h"
#include "app/SkinStyle.h"
#include "app/finder/LetterEditKeys.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"
#include "lexicon/AtomicFile.h"
#include "lexicon/DictionaryLoader.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"
#include "online/PageSource.h"
#include "online/VersionCheck.h"
#include "texts/FinderTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/MainWindowMessages.h"
#include "texts/NamedControl.h"
#include "texts/OnlineTexts.h"
#include "texts/TextApplier.h"

namespace {

// Section of the configuration file that holds the window's place, look, language and list
// choices.
const char* const kSection = "Fenetre";
// The time per turn of duplicate games (0: no limit).
const char* const kDuplicateSection = "Duplicate";
// Used when the configuration names no skin, and its file must exist for the installation to count
// as complete.
const char* const kDefaultSkin = "Cooller";

using motrane::named;
namespace finderText = motrane::finderText;
namespace mainTexts = motrane::main_texts;

}  // namespace

TfMain::TfMain(const MainWindowServices& services, QWidget* parent) : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("fMain"));
    // A window of fixed size: no maximise button, no size grip.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    buildMenus(this);
    connectMenus();
    // Enter in a letter field: in the word-check field it runs the check, in any other field it
    // moves focus to the search button.
    letterKeys_ = new motrane::LetterEditKeys(
        [this](QLineEdit* edit) {
            if (edit == wordCheck->Edit9)
                wordCheck->btnVerifierClick();
            else
                query->btnLancerRech->setFocus();
        },
        this);
    listImport = new motrane::ListImportController(*this, *services_.messages, Importerunelistedemots1,
                                                   Revenirlalistefournie1);
    query = new motrane::QueryPanel(central, *letterKeys_);
    wordCheck = new motrane::WordCheckGroup(central, *letterKeys_);
    results = new motrane::ResultTabs(central);
    motrane::MainWindowControls::makeCompactPages(*this, central);
    languagePanel = new motrane::LanguagePanel(central);
    motrane::MainWindowControls::placeFinderGroups(*this);
    motrane::MainWindowControls::makeStatusBar(*this);
    setWindowTitle(QStringLiteral("Motrane %1").arg(QLatin1String(motrane::kVersion)));
    // The main window follows its size hint and cannot be resized by the player.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(query->btnLancerRech, &QPushButton::clicked, this, &TfMain::btnLancerRechClick);
    connect(results, &motrane::ResultTabs::wordSelected, this, [this](const QString& word) { mot = word; });
    connect(results, &motrane::ResultTabs::copyRequested, this, &TfMain::Copierlemot1Click);
    connect(results, &motrane::ResultTabs::definitionRequested, this, &TfMain::Definitiondumot1Click);
    connect(wordCheck, &motrane::WordCheckGroup::definitionRequested, this, [this](const QString& word) {
        mot = word;
        Definitiondumot1Click();
    });
    connect(languagePanel->Button_langue, &QPushButton::clicked, this, &TfMain::Button_langueClick);

    layouts_ = new motrane::LayoutCommands(*this);
    connect(PageControl3, &QTabWidget::currentChanged, this, &TfMain::PageControl3Change);
    menuKeys_ = new motrane::MenuKeys(menuWidget()->findChild<QMenuBar*>(QStringLiteral("MainMenu1")), this);
    new motrane::EdgeSnap(this);
}

// These four windows are created without a parent in FormCreate, so Qt does not delete them with
// this one.
TfMain::~TfMain()
{
    delete FormSoluce;
    delete FormOrder;
    delete FormTele;
    delete FormAbout;
}

// ---------------------------------------------------------------- construction

void TfMain::connectMenus()
{
    connect(Francais1, &QAction::triggered, this, &TfMain::Francais1Click);
    connect(English1, &QAction::triggered, this, &TfMain::English1Click);
    connect(English2, &QAction::triggered, this, &TfMain::English2Click);
    connect(ScrabbleSoluce1, &QAction::triggered, this, &TfMain::ScrabbleSoluce1Click);
    connect(Fentretoujoursaudessus1, &QAction::triggered, this, &TfMain::Fentretoujoursaudessus1Click);
    connect(AproposdeMotrane2, &QAction::triggered, this, &TfMain::AproposdeMotrane1Click);
    connect(UtilisationdeMotrane1, &QAction::triggered, this, &TfMain::utilisationClick);
    connect(Standard1, &QAction::triggered, this, &TfMain::Standard1Click);
    connect(Onglets1, &QAction::triggered, this, &TfMain::Onglets1Click);
    connect(Verticale1, &QAction::triggered, this, &TfMain::Apparencedelafentreverticale1Click);
    connect(Combo_skin, &QComboBox::currentIndexChanged, this, &TfMain::Combo_skinChange);
}

// ---------------------------------------------------------------- start-up and shutdown

QString TfMain::programPath(const QString& relative) const { return QDir(rep).filePath(relative); }

QString TfMain::skinFolder() const { return QFile::decodeName((places_->programFolder() / "Skins").c_str()); }

bool TfMain::installationComplete() const
{
    // Each of the three folders must exist beside the program, or the installation is incomplete.
    for (const char* folder : {"Definitions", "Aide", "Skins"})
        if (!QFileInfo(programPath(QLatin1String(folder))).isDir())
            return false;
    // Every length from kMinWordLength to kMaxWordLength must have its file in each of the three
    // bundled lists; one missing file is enough to fail.
    for (const char* list : {"ODS", "TWL", "SOW"})
        for (int n = motrane::kMinWordLength; n <= motrane::kMaxWordLength; ++n)
            if (!QFileInfo::exists(QString::fromStdString(motrane::listFile(places_->bundledListFolder(list), n).string())))
                return false;
    // The default skin file must be present too, since FormCreate falls back to it.
    return QFileInfo::exists(programPath(QStringLiteral("Skins/%1.skn").arg(QLatin1String(kDefaultSkin))));
}

void TfMain::showRightsMessage() const
{
    QString tried;
    // Each folder that was tried goes on its own line after the message.
    for (const auto& folder : places_->foldersTried())
        tried += QLatin1Char('\n') + QString::fromStdString(folder.string());
    services_.messages->inform(
        nullptr, inLanguage(mainTexts::kRightsTitle, language()),
        inLanguage(mainTexts::kRights, language()) + inLanguage(mainTexts::kFoldersTried, language()) + tried,
        motrane::MessageBoxes::Look::Skinned);
}

void TfMain::removeWriteLeftovers() const
{
    // A run killed while it wrote left its temporary file: those of ours go, in the folders we
    // write to (the configuration's, the lists', the index images', never a saved game's).
    motrane::removeStaleTemporaries(places_->foldersWrittenTo());
}

void TfMain::readConfiguration()
{
    motrane::IniFile ini(places_->configurationFile());
    // Kept so that writeConfiguration does not overwrite a file this run failed to read.
    configurationUnread_ = !ini.load();
    // Without a screen a 1024×768 work area is assumed. The default place centres the window: a
    // 1920×1080 area and an 800×600 hint give (560, 240).
    const QRect work = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = sizeHint();
    framePlace_ = QPoint(ini.readInteger(kSection, "Left", (work.width() - size.width()) / 2),
                         ini.readInteger(kSection, "Top", (work.height() - size.height()) / 2));
    move(framePlace_);
    apparence = QString::fromStdString(ini.readString(kSection, "Apparence", "Standard"));
    skin = QString::fromStdString(ini.readString(kSection, "Skin", "Cooller"));
    langue = QString::fromStdString(ini.readString(kSection, "Langue", "francais"));
    dicoref = QString::fromStdString(ini.readString(kSection, "Dicoref", "ODS"));
    // -1 when no definition site has been chosen yet; passed as is to FormOrder->selectSite.
    Dicodef = ini.readInteger(kSection, "Dicodef", -1);
    // The duplicate time is read only once the solver window exists, which FormCreate ensures
    // before calling this.
    if (FormSoluce)
        FormSoluce->duplicate().setMinutes(ini.readInteger(kDuplicateSection, "Minutes", 3));
    // A key's line never holds a line break: that fallback tells an absent key.
    auto setting = [&ini](const char* section, const std::string& key) -> std::optional<std::string> {
        // A line break can never be a stored value, so returning it means the key is absent and
        // nullopt is returned instead.
        std::string value = ini.readString(section, key, "\n");
        if (value == "\n")
            return std::nullopt;
        return value;
    };
    siteAddresses_ = motrane::SiteAddresses(
        [&setting](const std::string& key) { return setting(motrane::SiteAddresses::kSection, key); });
    // An absent key reaches installerByteLimit as nullopt.
    installerByteLimit_ = motrane::installerByteLimit(setting("Download", "SizeLimitMB"));
}

void TfMain::writeConfiguration() const
{
    // Writing key by key into a file that could not be read would keep only our keys and lose
    // the rest of it: such a file is left as it is, and this run's settings are not saved.
    motrane::IniFile ini(places_->configurationFile());
    // The file is loaded again so that keys this program does not write are kept when it is saved.
    if (configurationUnread_ || !ini.load())
        return;
    ini.writeInteger(kSection, "Left", x());
    ini.writeInteger(kSection, "Top", y());
    ini.writeString(kSection, "Apparence", apparence.toStdString());
    ini.writeString(kSection, "Skin", skin.toStdString());
    ini.writeString(kSection, "Langue", langue.toStdString());
    ini.writeString(kSection, "Dicoref", dicoref.toStdString());
    ini.writeInteger(kSection, "Dicodef", Dicodef);
    if (FormSoluce)
        ini.writeInteger(kDuplicateSection, "Minutes", FormSoluce->duplicate().minutes());
    ini.save();
}

bool TfMain::FormCreate()
{
    // Where every file is: the write test decides between beside the program and the user's folders.
    const std::filesystem::path programFolder = QFile::encodeName(services_.programFolder).toStdString();
    // A supplied environment overrides the default way of deciding the places.
    places_ = services_.environment ? motrane::Places::decide(programFolder, services_.environment)
                                    : motrane::Places::decide(programFolder);
    const motrane::SkinStyle skins(skinFolder());
    // skinFilling_ at 1 makes Combo_skinChange return at once while the list is filled; index -1
    // leaves no skin chosen until the configuration picks one.
    skinFilling_ = 1;
    Combo_skin->clear();
    Combo_skin->addItems(skins.available());
    Combo_skin->setCurrentIndex(-1);
    skinFilling_ = 0;

    // rep ends with a slash, so relative names can be appended to it directly.
    rep = QFile::decodeName(places_->programFolder().c_str()) + QLatin1Char('/');
    // Returns false before any other window exists, so the destructor has nothing more to delete.
    if (!installationComplete()) {
        // The configuration is not read yet: speak the language of the system.
        const motrane::Language system = QLocale::system().language() == QLocale::French ? motrane::Language::French
                                                                                          : motrane::Language::English;
        services_.messages->inform(nullptr, inLanguage(mainTexts::kIncorrectInstallationTitle, system),
                                   inLanguage(mainTexts::kIncorrectInstallation, system), motrane::MessageBoxes::Look::Skinned);
        return false;
    }

    FormSoluce = new TFormSoluce;
    FormSoluce->setMessageBoxes(services_.messages);
    connect(FormSoluce, &TFormSoluce::definitionRequested, this, &TfMain::solverDefinitionRequested);
    FormOrder = new TFormOrder(services_.makeBrowser);
    connect(FormOrder, &TFormOrder::definitionPageLoaded, StatusBar1, &motrane::ElidedLabel::clear);
    connect(FormOrder, &TFormOrder::savePageRequested, this, &TfMain::saveDefinitionPage);
    FormTele = new TFormTele(
        services_.network,
        DownloadDialogs{[this](QWidget* parent, const QString& title, const QString& text) {
                            services_.messages->inform(parent, title, text, motrane::MessageBoxes::Look::Skinned);
                        },
                        [this](QWidget* parent, const QString& title, const QString& text) {
                            return services_.messages->ask(parent, title, text);
                        }});
    connect(FormTele, &TFormTele::installerOpened, this, &QWidget::close);
    wordCheck->setWordLists(&FormSoluce->wordLists());
    search_ = new motrane::WordSearch(*this, FormSoluce->wordLists());
    FormAbout = new TFormAbout;

    // Recorded before readConfiguration, so a missing file is told apart from one holding an
    // unknown language.
    const bool noConfiguration = !QFileInfo::exists(QString::fromStdString(places_->configurationFile().string()));
    readConfiguration();
    // A language we do not know would leave every text unset, the menus included: the player
    // could not even reach the language menu. Such a start is a first start.
    const bool firstRun = noConfiguration || language() == motrane::Language::None;
    // The file exists but its language is unknown: French with the ODS list is taken so that the
    // menus get texts.
    if (firstRun && !noConfiguration) {
        langue = QStringLiteral("francais");
        dicoref = QStringLiteral("ODS");
    }
    languagePanel->setVisible(firstRun);
    if (firstRun) {
        languagePanel->raise();
        // Until a language is chosen on the panel, the search, check, results and menus stay
        // disabled.
        lockForLanguagePanel(true);
    }
    FormOrder->setSiteAddresses(siteAddresses_);
    FormAbout->setMakerSite(makerSite());
    FormTele->setInstaller(siteAddresses_.installer(),
                           QDir(QString::fromStdString(places_->downloadFolder().string()))
                               .filePath(QStringLiteral("MotraneInstall.exe")),
                           installerByteLimit_);
    // In this mode nothing can be written, so start-up stops here after telling the player which
    // folders were tried.
    if (places_->mode() == motrane::Places::Mode::Unwritable) {
        showRightsMessage();
        return false;
    }
    removeWriteLeftovers();

    stop = true;
    applyWindowCaptions();
    debut = true;

    if (skin.isEmpty())
        skin = QLatin1String(kDefaultSkin);
    // The guard keeps this selection from applying the skin before the layout has been set.
    skinFilling_ = 1;
    Combo_skin->setCurrentIndex(Combo_skin->findText(skin));
    skinFilling_ = 0;
    // The layout's own skin application may not apply a skin yet: the fields are not all set.
    for (QAction* item : {Standard1, Onglets1, Verticale1})
        item->setChecked(false);
    if (apparence == QLatin1String("Standard"))
        Standard1->setChecked(true);
    else if (apparence == QLatin1String("Compacte"))
        Onglets1->setChecked(true);
    else if (apparence == QLatin1String("Verticale"))
        Verticale1->setChecked(true);
    // The layout is applied first; Combo_skinChange then applies the selected skin, because the
    // guard is back at 0.
    layouts_->applyLayoutInForce();
    Combo_skinChange();
    // The place after the layout becomes the one keepFrameWhereSaved restores.
    framePlace_ = pos();

    // The ticks follow dicoref; an unknown list name leaves all three unticked.
    Francais1->setChecked(dicoref == QLatin1String("ODS"));
    English1->setChecked(dicoref == QLatin1String("SOW"));
    English2->setChecked(dicoref == QLatin1String("TWL"));

    // The texts are in place before the window first shows, while the lists load.
    applyLanguageTexts();
    // The window is shown before change_langue loads the lists, so loading progress appears in its
    // status bar.
    show();
    results->prepareLists();
    // A zero-delay timer runs once the event loop resumes, after the window has been placed on
    // screen.
    QTimer::singleShot(0, this, &TfMain::keepFrameWhereSaved);
    change_langue();
    if (!skinProblem_.isEmpty())
        StatusBar1->setText(skinProblem_);  // the loading texts wrote over it
    FormOrder->selectSite(Dicodef);
    if (firstRun)
        languagePanel->RadioBox1->setFocus();
    else
        query->Edit2->setFocus();
    VersionDetectee = false;
    startVersionCheck();
    return true;
}

void TfMain::keepFrameWhereSaved()
{
    // "Left" and "Top" place the frame, as x() and y() read it back at shutdown. Some window
    // managers frame a window only once it is on the screen, and until then the window takes the
    // place asked for as the place of its client area, a title bar lower: each run would start
    // higher than the last. Once the frame is known, it goes where it was saved.
    const QWindow* window = windowHandle();
    // A hidden window or one without a native handle is left alone, with no further retries.
    if (!window || !isVisible())
        return;
    if (window->frameMargins().isNull()) {
        // Retries every 25 ms, 39 times at most, about one second; if no frame appears by then the
        // window stays where it is.
        if (++frameChecks_ < 40)
            QTimer::singleShot(25, this, &TfMain::keepFrameWhereSaved);
        return;
    }
    // The frame is known now: the layout in force measures it and puts the window in its place.
    if (layouts_->arrangement() != motrane::MainWindowLayout::Arrangement::None)
        layouts_->applyLayoutInForce();
    else if (pos() != framePlace_)
        move(framePlace_);
}

void TfMain::applyWindowCaptions()
{
    setWindowTitle(QStringLiteral("Motrane %1").arg(QLatin1String(motrane::kVersion)));
    FormSoluce->setWindowTitle(QStringLiteral("Motrane %1 - Soluce").arg(QLatin1String(motrane::kVersion)));
}

void TfMain::lockForLanguagePanel(bool locked)
{
    query->setGroupsEnabled(!locked);
    query->btnLancerRech->setEnabled(!locked);
    wordCheck->setEnabled(!locked);
    results->setEnabled(!locked);
    menuWidget()->setEnabled(!locked);
}

void TfMain::Button_langueClick()
{
    lockForLanguagePanel(false);
    // The panel's three choices map to French with ODS, English with SOW and English with TWL;
    // with none checked no language is applied.
    if (languagePanel->RadioBox1->isChecked()) {
        Francais1->setChecked(true);
        Francais1Click();
    } else if (languagePanel->RadioBox2->isChecked()) {
        English1->setChecked(true);
        English1Click();
    } else if (languagePanel->RadioBox3->isChecked()) {
        English2->setChecked(true);
        English2Click();
    }
    languagePanel->hide();
    query->Edit2->setFocus();
}

void TfMain::closeEvent(QCloseEvent* event)
{
    // While loading or searching the close is refused for now; closeIfAsked repeats it once
    // loading ends.
    if (chargement_ || isSearching()) {
        // The lists are being filled or walked: close as soon as that is over.
        closeRequested_ = true;
        if (isSearching())
            stop_recherche();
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
    // A missing or hidden solver never blocks the close; otherwise its own query decides, for
    // example about an unsaved game.
    return !FormSoluce || !FormSoluce->isVisible() || FormSoluce->FormCloseQuery();
}

void TfMain::FormClose()
{
    writeConfiguration();
    // The other windows are only hidden here; they are deleted in the destructor.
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
    if (chargement_ || isSearching()) {
        // The lists are being filled or walked: a switch asked for meanwhile is refused.
        item->setChecked(false);
        return;
    }
    // The switch empties the solver's board: an unsaved game there is dealt with first, and
    // "Annuler" leaves everything as it was, the ticks included.
    if (!FormCloseQuery()) {
        item->setChecked(false);
        return;
    }
    // The three items act as one choice: only the clicked item stays ticked.
    for (QAction* other : {Francais1, English1, English2})
        if (other != item)
            other->setChecked(false);
    langue = QLatin1String(newLangue);
    dicoref = QLatin1String(newDicoref);
    change_langue();
    menuWidget()->update();
}

void TfMain::whileListsLocked(const std::function<void()>& work)
{
    // The previous states are saved because the language panel may have disabled these; Langue1
    // and the solver are re-enabled unconditionally.
    const bool groupEnabled = wordCheck->isEnabled();
    const bool searchEnabled = query->btnLancerRech->isEnabled();
    chargement_ = true;
    Langue1->setEnabled(false);
    wordCheck->setEnabled(false);
    query->btnLancerRech->setEnabled(false);
    FormSoluce->setEnabled(false);
    // The work runs synchronously, but its callbacks process events, so clicks can arrive
    // meanwhile; chargement_ is what makes switchLanguage and closeEvent refuse them.
    work();
    chargement_ = false;
    Langue1->setEnabled(true);
    wordCheck->setEnabled(groupEnabled);
    query->btnLancerRech->setEnabled(searchEnabled);
    FormSoluce->setEnabled(true);
}

void TfMain::loadWordLists()
{
    const motrane::Language lang = language();
    motrane::LoadCallbacks callbacks;
    // Each new length shows its progress and lets the window repaint; with Language::None no text
    // is written.
    callbacks.lengthStarted = [this, lang](int n) {
        if (lang != motrane::Language::None)
            StatusBar1->setText(inLanguage(mainTexts::kLoadingLength, lang).arg(n));
        QCoreApplication::processEvents();
    };
    callbacks.yield = [] { QCoreApplication::processEvents(); };
    // Stays Failed unless the loader reports otherwise.
    motrane::LoadStatus status = motrane::LoadStatus::Failed;
    whileListsLocked([&] {
        status = motrane::loadDictionary(*places_, dicoref.toStdString(), FormSoluce->wordLists(), callbacks);
        search_->prepare();  // the first search of this list need not wait for it
    });
    listImport->refresh();

    if (status == motrane::LoadStatus::Complete) {
        StatusBar1->setText(inLanguage(mainTexts::kLoadComplete, lang));
    } else if (lang != motrane::Language::None) {
        services_.messages->inform(this, QString(),
                                   inLanguage(mainTexts::kLoadFailed, lang),
                                   motrane::MessageBoxes::Look::Plain);
    }
}

void TfMain::reloadWordLists()
{
    loadWordLists();
    closeIfAsked();
}

void TfMain::change_langue()
{
    loadWordLists();
    applyLanguageTexts();
    // The board is emptied because its words may not belong to the newly loaded list.
    FormSoluce->Btn_viderClick();
    // A close asked for while the lists loaded is carried out only after texts and board are
    // updated.
    closeIfAsked();
}

bool TfMain::closeIfAsked()
{
    if (!closeRequested_)
        return false;
    // The flag is cleared before closing, so a close refused by the solver's query is not asked
    // again.
    closeRequested_ = false;
    close();
    return true;
}

void TfMain::applyLanguageTexts()
{
    const motrane::Language lang = language();
    if (lang != motrane::Language::None)
        motrane::speakQtDialogsIn(lang);
    motrane::applyTexts(this, motrane::mainWindowTexts(), lang);
    if (lang != motrane::Language::None)
        applyWindowCaptions();
    wordCheck->setLanguage(lang);
    results->setLanguage(lang);
    query->retranslate(lang);
    FormSoluce->retranslate(lang);
    FormSoluce->setWordListName(dicoref.toStdString());
    FormTele->retranslate(lang);
    FormOrder->retranslate(lang);
    menuKeys_->refresh();
    search_->retranslate(lang);
    // Captions of another language take other widths: the arrangement follows them.
    if (layouts_ && lang != motrane::Language::None)
        layouts_->arrangeForSkin();
}

// ---------------------------------------------------------------- the word search

void TfMain::btnLancerRechClick() { search_->btnLancerRechClick(); }

void TfMain::stop_recherche()
{
    if (search_)
        search_->stop_recherche();
}

// False when no search object exists yet.
bool TfMain::isSearching() const { return search_ && search_->searching(); }

void TfMain::setSearchYieldInterval(std::chrono::milliseconds interval)
{
    if (search_)
        search_->setYieldInterval(interval);
}

void TfMain::Copierlemot1Click() { QApplication::clipboard()->setText(mot); }

// ---------------------------------------------------------------- online services

void TfMain::utilisationClick()
{
    // The page is looked for in the program's folder, wherever the program was started from.
    cmenu = QStringLiteral("aide");
    const motrane::Language lang = language();
    if (lang == motrane::Language::None)
        return;
    namespace texts = motrane::online_texts;
    // The help page's name depends on the language and is resolved inside the program's folder.
    const QString page = programPath(QStringLiteral("Aide/") + inLanguage(texts::kHelpPage, lang));
    FormOrder->showHelp(QUrl::fromLocalFile(page), inLanguage(texts::kHelpCaption, lang));
}

void TfMain::Definitiondumot1Click()
{
    namespace texts = motrane::online_texts;
    const motrane::Language lang = language();
    if (lang != motrane::Language::None)
        StatusBar1->setText(inLanguage(texts::kSearchingStatus, lang) + mot + inLanguage(texts::kSearchingStatusEnd, lang));
    if (Onglets1->isChecked())
        PageControl3->setCurrentIndex(5);
    // debut and cmenu record that a definition was the last thing asked of the browser window.
    debut = false;
    cmenu = QStringLiteral("definition");
    FormOrder->showDefinition(mot);
}

void TfMain::SaveHTMLSourceToFile(const QString& FileName, motrane::WebBrowser* WB)
{
    erreur = false;
    // The callback reports a failed save afterwards with its own message; erreur covers only a
    // save that could not be started.
    const bool made = motrane::savePageSource(WB, QFile::encodeName(FileName).toStdString(), [this](bool saved) {
        if (!saved)
            services_.messages->inform(nullptr, inLanguage(motrane::online_texts::kPageNotDownloadedTitle, language()),
                                       inLanguage(motrane::online_texts::kPageNotDownloaded, language()),
                                       motrane::MessageBoxes::Look::Plain);
    });
    if (!made)
        erreur = true;
}

void TfMain::saveDefinitionPage()
{
    namespace texts = motrane::online_texts;
    const motrane::Language lang = language();
    const QString file = motrane::choosePageFile(*services_.messages, FormOrder, FormOrder->MotRecherche, lang);
    // An empty name means the player cancelled the file dialog.
    if (file.isEmpty())
        return;
    SaveHTMLSourceToFile(file, FormOrder->browser(TFormOrder::PageMode::Definition));
    if (erreur)
        services_.messages->inform(FormOrder, inLanguage(texts::kSavePageFailedTitle, lang),
                                   inLanguage(texts::kSavePageNotCreated, lang).arg(file),
                                   motrane::MessageBoxes::Look::Skinned);
}

void TfMain::solverDefinitionRequested(const QString& word)
{
    // A word from the solver is placed in the check group's field and checked there.
    wordCheck->Edit9->setText(word);
    wordCheck->BitBtn1Click();
}

void TfMain::startVersionCheck()
{
    // Without a network nothing is checked and VersionDetectee stays false.
    if (!services_.network)
        return;
    versionCheck_ = new motrane::VersionCheck(services_.network, this);
    connect(versionCheck_, &motrane::VersionCheck::newVersionFound, this, &TfMain::offerNewVersion);
    connect(versionCheck_, &motrane::VersionCheck::finished, this, [this] { VersionDetectee = true; });
    // The server's reply is kept as a file in the definitions folder.
    versionCheck_->start(siteAddresses_.versionPage(), places_->definitionsFolder() / "reponse.html");
}

void TfMain::offerNewVersion(const QString& version)
{
    // The captions stay in the language of this moment.
    namespace texts = motrane::online_texts;
    NewVersionStr = version;
    auto* bar = menuWidget()->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    NouvVersion = named(bar->addMenu(inLanguage(texts::kNewVersionMenu, language())), "NouvVersion");
    TeleNouvVersion = named(NouvVersion->addAction(inLanguage(texts::kDownloadNewVersion, language()) + NewVersionStr),
                            "TeleNouvVersion");
    connect(TeleNouvVersion, &QAction::triggered, this, &TfMain::TeleNouvVersionClick);
    menuKeys_->refresh();
    // The menu bar is wider now: the skin's arrangement gives it its room.
    Combo_skinChange();
}

void TfMain::TeleNouvVersionClick()
{
    // An unsaved game in the solver is dealt with first, as when the program closes.
    if (!FormCloseQuery())
        return;
    // The download window opens with the version found by the check.
    FormTele->openFor(NewVersionStr, this);
}

// ---------------------------------------------------------------- other menu items

void TfMain::Combo_skinChange()
{
    // Returns while the chooser is filled or set by code, so only the player's choice or an
    // explicit call applies a skin.
    if (skinFilling_ == 1)
        return;
    if (Combo_skin->currentIndex() >= 0) {
        const QString chosen = Combo_skin->currentText();
        const motrane::SkinStyle skins(skinFolder());
        const motrane::SkinParse applied = skins.apply(chosen);
        if (applied.ok()) {
            skin = chosen;
            skinInForce_ = chosen;
            skinProblem_.clear();
        } else {
            // The skin in force stays, and so does the chooser's word for it.
            skinProblem_ = motrane::SkinStyle::problemText(applied, chosen, language());
            StatusBar1->setText(skinProblem_);
            skinFilling_ = 1;
            // The chooser is reset under the guard, so the reset does not apply a skin again.
            Combo_skin->setCurrentIndex(Combo_skin->findText(skinInForce_));
            skinFilling_ = 0;
        }
    }
    // Whatever became of the file, the controls take the heights of the look in force.
    layouts_->arrangeForSkin();
    if (FormSoluce)
        FormSoluce->SkinResize();
    if (FormTele)
        FormTele->SkinResize();
    if (FormOrder)
        FormOrder->SkinResize();
    // Processes pending events so the new look and sizes are painted at once.
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- layouts

void TfMain::Standard1Click() { layouts_->Standard1Click(); }
void TfMain::Onglets1Click() { layouts_->Onglets1Click(); }
void TfMain::Apparencedelafentreverticale1Click() { layouts_->Apparencedelafentreverticale1Click(); }
void TfMain::PageControl3Change() { layouts_->PageControl3Change(); }
bool TfMain::PageControl3Changing(int newPage) { return layouts_->PageControl3Changing(newPage); }

void TfMain::FormResize()
{
    // A resize can come before the constructor has created layouts_.
    if (layouts_)
        layouts_->FormResize();
}

void TfMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// ---------------------------------------------------------------- other commands

QString TfMain::makerSite() const { return siteAddresses_.address(motrane::SiteAddresses::kMakerKey); }

void TfMain::AproposdeMotrane1Click()
{
    FormAbout->setLanguage(language());
    // Sized for the language first, so that it is centred as it will be shown.
    FormAbout->FormShow();
    // Centres the about box over the main window: a window at (100, 100) sized 800×600 and a box
    // of 414×306 put it at (293, 247).
    FormAbout->move(x() + (width() - FormAbout->width()) / 2, y() + (height() - FormAbout->height()) / 2);
    FormAbout->exec();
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
    // Changing a window flag on a shown window hides it and may move it, so the position is saved,
    // restored and the window shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, Fentretoujoursaudessus1->isChecked());
    move(where);
    show();
}
