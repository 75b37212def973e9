#pragma once

#include "online/WebBrowser.h"

class QWebEngineView;

namespace motrane {

// The embedded web browser on Qt WebEngine.
class WebEngineBrowser : public WebBrowser {
    Q_OBJECT

public:
    explicit WebEngineBrowser(QWidget* parent = nullptr);

    void navigate(const QUrl& url) override;
    QUrl url() const override;
    void back() override;
    void forward() override;
    void pageSource(std::function<void(const QString&)> receiver) override;
    void retranslate(Language language) override;

private:
    void reportHistory();

    QWebEngineView* view_;
    Language language_ = Language::French;
    QUrl ownPageFor_;  // the address whose failure our own page shows, once
};

// The factory of the program's windows: a WebEngineBrowser.
WebBrowser* makeWebEngineBrowser(QWidget* parent);

}  // namespace motrane
