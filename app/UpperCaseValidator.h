#pragma once

#include <QValidator>

namespace motrane {

// Turns what is typed into an edit into capitals, as it is typed.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace motrane
