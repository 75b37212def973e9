#pragma once

#include <QList>
#include <QUrl>

#include "online/WebBrowser.h"

// A browser double: remembers the addresses it was sent to and keeps a history of them, and
// lets a test raise the browser's events.
class FakeBrowser : public motrane::WebBrowser {
    Q_OBJECT

public:
    using WebBrowser::WebBrowser;

    void navigate(const QUrl& url) override
    {
        navigations << url;
        history_ = history_.mid(0, at_ + 1);
        history_ << url;
        at_ = history_.size() - 1;
        reportHistory();
    }
    QUrl url() const override { return at_ < 0 ? QUrl() : history_[at_]; }
    void back() override { step(-1); }
    void forward() override { step(+1); }
    void pageSource(std::function<void(const QString&)> receiver) override { receiver(source); }

    // Raises the browser's events as a page load would.
    void finishLoad() { emit downloadComplete(); }
    void hover(const QString& link) { emit statusTextChange(link); }
    void progress(int percent) { emit loadProgress(percent); }

    QList<QUrl> navigations;  // every navigate(), in order
    QString source;

private:
    void step(int by)
    {
        if (at_ + by < 0 || at_ + by >= history_.size())
            return;
        at_ += by;
        reportHistory();
    }
    void reportHistory() { emit historyChanged(at_ > 0, at_ + 1 < history_.size()); }

    QList<QUrl> history_;
    int at_ = -1;
};
