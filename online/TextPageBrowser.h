#pragma once

#include <QList>
#include <optional>

#include "online/WebBrowser.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

namespace motrane {

// The browser of a machine where the embedded web engine cannot start: local pages (the help)
// are drawn as simple HTML; a page from the network is not shown, and a notice offers to open it
// in the system's web browser instead.
class TextPageBrowser : public WebBrowser {
    Q_OBJECT

public:
    explicit TextPageBrowser(QWidget* parent = nullptr);

    void navigate(const QUrl& url) override;
    QUrl url() const override;
    void back() override;
    void forward() override;
    void pageSource(std::function<void(const QString&)> receiver) override;
    void retranslate(Language language) override;

    // Whether the page shown is the notice for an address of the network.
    bool showsNotice() const;

    QTextBrowser* PageText;
    QWidget* PageNotice;
    QLabel* LblPageNotice;
    QLabel* LblPageAddress;
    QPushButton* BtnOuvrirNavigateur;
    // What became of the last "Ouvrir dans le navigateur": handed over, or no browser to take it.
    QLabel* LblNavigateur;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QUrl& url);
    void fitPictures();
    void followLink(const QUrl& link);
    void openInSystemBrowser();
    void reportEndOfLoad();

    QStackedWidget* pages_;
    void showOpening();

    QList<QUrl> history_;
    qsizetype at_ = -1;
    Language language_ = Language::French;
    // Whether the system's browser took the page shown; none while it was not asked.
    std::optional<bool> opened_;
};

// The factory of a window whose pages cannot come from the web engine: a TextPageBrowser.
WebBrowser* makeTextPageBrowser(QWidget* parent);

}  // namespace motrane
