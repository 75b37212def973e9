#include "online/WebEngineBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace motrane {

namespace {

// Links that ask for a new window open in the same view, so that they land in its history.
class SameWindowView : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override { return this; }
};

}  // namespace

WebEngineBrowser::WebEngineBrowser(QWidget* parent) : WebBrowser(parent), view_(new SameWindowView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    connect(view_, &QWebEngineView::loadFinished, this, [this] {
        reportHistory();
        emit downloadComplete();
    });
    connect(view_, &QWebEngineView::loadProgress, this, &WebBrowser::loadProgress);
    connect(view_, &QWebEngineView::urlChanged, this, [this] { reportHistory(); });
    connect(view_->page(), &QWebEnginePage::linkHovered, this, &WebBrowser::statusTextChange);
}

void WebEngineBrowser::navigate(const QUrl& url) { view_->load(url); }

QUrl WebEngineBrowser::url() const { return view_->url(); }

void WebEngineBrowser::back() { view_->back(); }

void WebEngineBrowser::forward() { view_->forward(); }

void WebEngineBrowser::pageSource(std::function<void(const QString&)> receiver)
{
    view_->page()->toHtml(std::move(receiver));
}

void WebEngineBrowser::reportHistory()
{
    const QWebEngineHistory* history = view_->history();
    emit historyChanged(history->canGoBack(), history->canGoForward());
}

WebBrowser* makeWebEngineBrowser(QWidget* parent) { return new WebEngineBrowser(parent); }

}  // namespace motrane
