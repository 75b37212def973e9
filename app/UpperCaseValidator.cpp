/*
 * Upper-cases the input in place and accepts every text.
 */
#include "app/UpperCaseValidator.h"

namespace motrane {

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    input = input.toUpper();
    return Acceptable;
}

}  // namespace motrane
