#pragma once

#include <QWidget>

namespace motrane {

// The wooden rack on which the seven rack tiles stand.
class RackPicture : public QWidget {
    Q_OBJECT

public:
    explicit RackPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace motrane
