#pragma once

#include <QFrame>

class QPushButton;
class QRadioButton;

namespace motrane {

// The first-run panel that asks for the language and the word list, in both languages.
class LanguagePanel : public QFrame {
    Q_OBJECT

public:
    explicit LanguagePanel(QWidget* parent);

    QRadioButton* RadioBox1 = nullptr;  // Français - ODS
    QRadioButton* RadioBox2 = nullptr;  // English - SOWPODS
    QRadioButton* RadioBox3 = nullptr;  // English - TWL
    QPushButton* Button_langue = nullptr;

protected:
    // Enter anywhere on the panel validates it, as its "OK" does.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace motrane
