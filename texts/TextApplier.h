#pragma once

#include <span>

#include "texts/InterfaceTexts.h"
#include "lexicon/LetterValues.h"

class QObject;

namespace motrane {

// Writes the texts of `language` into the controls of `root` (found by object name, `root`
// itself included). With no language nothing is written. Returns the number of texts that
// found no control, so that a test can prove every table row reaches its control.
int applyTexts(QObject* root, std::span<const ControlText> texts, Language language);

}  // namespace motrane
