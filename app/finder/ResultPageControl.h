#pragma once

#include <QTabWidget>

namespace motrane {

// The result tabs: every tab as wide as the tab width in force, captions never shortened.
class ResultPageControl : public QTabWidget {
public:
    explicit ResultPageControl(QWidget* parent = nullptr);

    // Every tab takes `width` pixels.
    void setTabWidth(int width);
    int tabWidth() const;

protected:
    // On a resize the tabs share the new width: (width − 4) div the number of tabs.
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace motrane
