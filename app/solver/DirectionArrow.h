#pragma once

#include <QWidget>

namespace motrane {

// The 27 x 27 arrow shown over the start square: across (pointing right) or down.
class DirectionArrow : public QWidget {
    Q_OBJECT

public:
    DirectionArrow(Qt::Orientation direction, QWidget* parent = nullptr);

    Qt::Orientation direction() const { return direction_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::Orientation direction_;
};

}  // namespace motrane
