#pragma once

#include <QObject>

class QLineEdit;

namespace motrane {

// The key filter of the solver's two definition fields: a typed character is kept only when it
// is a letter A to Z or a to z, a space or a full stop; editing keys keep their role. What is
// pasted is not filtered, only turned into capitals as everything the fields show.
class DefinitionEditKeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Filters the keys typed into `edit` and keeps its text in capitals.
    void watch(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace motrane
