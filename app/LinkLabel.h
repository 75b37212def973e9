#pragma once

#include <QLabel>
#include <QString>

namespace motrane {

// An underlined caption in the link colour that opens its address with the system's handler
// when clicked.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    QString address() const { return address_; }
    void setAddress(const QString& address) { address_ = address; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString address_;
};

}  // namespace motrane
