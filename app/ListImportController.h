#pragma once

#include <QObject>
#include <QString>

class QAction;
class TfMain;

namespace motrane {

class ImportListDialog;
class MessageBoxes;
struct ImportOutcome;

// The menu items "Import a word list…" and "Use the bundled list" of the main window: shows the
// import dialog, runs the import while the window's lists are locked, says what came of it in
// the interface language, and has the list reloaded when it is the one in use.
class ListImportController : public QObject {
    Q_OBJECT

public:
    ListImportController(TfMain& window, MessageBoxes& messages, QAction* importItem, QAction* bundledItem);

    // "Use the bundled list" is offered only while the list in use is an imported one.
    void refresh();

    ImportListDialog* dialog() const { return dialog_; }

public slots:
    void Importerunelistedemots1Click();
    void Revenirlalistefournie1Click();

private:
    void importChosen();
    QString problemText(const ImportOutcome& outcome) const;

    TfMain& window_;
    MessageBoxes& messages_;
    QAction* importItem_;
    QAction* bundledItem_;
    ImportListDialog* dialog_;
};

}  // namespace motrane
