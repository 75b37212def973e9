#include "online/WebEngineBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "online/UnreachablePage.h"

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
    // A site that cannot be reached gets our page in the interface language, not the engine's
    // own error page in its language. A site that answers, even with an error, shows its answer.
    view_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        constexpr int kAborted = -3;  // a load given up for another one: that one goes on
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus
            || info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain || info.errorCode() == kAborted
            || info.url() == ownPageFor_)
            return;
        ownPageFor_ = info.url();
        view_->setHtml(unreachablePage(info.url(), language_), info.url());
    });
}

void WebEngineBrowser::retranslate(Language language)
{
    if (language != Language::None)
        language_ = language;
}

void WebEngineBrowser::navigate(const QUrl& url)
{
    ownPageFor_.clear();
    view_->load(url);
}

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
