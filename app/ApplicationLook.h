#pragma once

#include "lexicon/LetterValues.h"

class QApplication;

namespace motrane {

// Gives the application its name, its icon on every window, and the widget style the skins are
// written for. Called once, before any window is made.
void prepareApplication(QApplication& app);

// Makes Qt's own dialogs and standard buttons (Yes, No, Cancel, the file dialog) speak `language`;
// true when Qt's translation for it was found (English needs none).
bool speakQtDialogsIn(Language language);

}  // namespace motrane
