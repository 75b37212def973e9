#pragma once

#include <QLabel>

namespace motrane {

// A one-line label for a status bar: a text too long for its room ends in "…" and the whole text
// is its tool tip; it never asks the bar for more room than the bar has.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The whole text, whatever is shown of it.
    QString text() const { return full_; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // What the label shows now.
    QString shownText() const { return QLabel::text(); }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString full_;
};

}  // namespace motrane
