#pragma once

#include <QString>

#include "lexicon/LetterValues.h"

class QWidget;

namespace motrane {

class MessageBoxes;

// Asks where to keep a definition page: a save dialog proposing `word`.html, and, when the file
// chosen exists, whether to replace it (No goes back to the dialog). The file chosen, or empty
// when the player gave up.
QString choosePageFile(MessageBoxes& messages, QWidget* parent, const QString& word, Language language);

}  // namespace motrane
