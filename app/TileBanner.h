#pragma once

#include <QString>
#include <QWidget>

namespace motrane {

// The program's banner: a word laid in letter tiles on the board's green felt.
class TileBanner : public QWidget {
public:
    explicit TileBanner(QString word, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString word_;
};

}  // namespace motrane
