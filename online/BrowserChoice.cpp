/*
 * Chooses the web page browser: currentBrowserConditions gathers the user id, the sandbox
 * variables and whether the helper is present, and browserFactoryFor returns the web engine maker
 * only when webEngineCanStart accepts them.
 */
#include "online/BrowserChoice.h"

#include <unistd.h>

#include <QFileInfo>
#include <QLibraryInfo>

#include "online/TextPageBrowser.h"
#include "online/WebEngineBrowser.h"

namespace motrane {

BrowserConditions currentBrowserConditions()
{
    BrowserConditions conditions;
    conditions.root = ::geteuid() == 0;
    conditions.sandboxTurnedOff =
        qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
    QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // With no QTWEBENGINEPROCESS_PATH set, the helper is looked for in Qt's library executables
    // folder.
    if (helper.isEmpty())
        helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1String("/QtWebEngineProcess");
    const QFileInfo file(helper);
    conditions.helperPresent = file.isFile() && file.isExecutable();
    return conditions;
}

bool webEngineCanStart(const BrowserConditions& conditions)
{
    // As root the engine starts only with its sandbox turned off; without the helper it never
    // starts.
    return conditions.helperPresent && (!conditions.root || conditions.sandboxTurnedOff);
}

BrowserFactory browserFactoryFor(const BrowserConditions& conditions)
{
    if (webEngineCanStart(conditions))
        return &makeWebEngineBrowser;
    return &makeTextPageBrowser;
}

}  // namespace motrane
