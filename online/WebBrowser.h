#pragma once

#include <functional>

#include <QString>
#include <QUrl>
#include <QWidget>

#include "lexicon/LetterValues.h"

namespace motrane {

// The embedded web browser, as the web page window uses it: open an address, report the end of
// each load, the status text and the load progress, walk the history, hand over the page's source.
class WebBrowser : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Starts loading `url` and returns at once.
    virtual void navigate(const QUrl& url) = 0;
    // The page shown (or being loaded).
    virtual QUrl url() const = 0;
    // One step back or forward in the pages shown; nothing when there is none.
    virtual void back() = 0;
    virtual void forward() = 0;
    // Hands the HTML source of the current page to `receiver`, later, on the window thread.
    virtual void pageSource(std::function<void(const QString&)> receiver) = 0;
    // Writes the browser's own texts, if it has any, in `language`.
    virtual void retranslate(Language) {}

signals:
    // A load has ended, whether the page came or not; may come more than once for one page.
    void downloadComplete();
    // The text the browser shows for what lies under the mouse; empty when nothing.
    void statusTextChange(const QString& text);
    // 0 to 100 while a page loads.
    void loadProgress(int percent);
    // Whether a step back or forward is possible now.
    void historyChanged(bool canGoBack, bool canGoForward);
};

// Makes the browser of a window, as a child of `parent`.
using BrowserFactory = std::function<WebBrowser*(QWidget* parent)>;

}  // namespace motrane
