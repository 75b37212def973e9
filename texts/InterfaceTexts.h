#pragma once

#include <span>

#include "lexicon/LetterValues.h"

namespace motrane {

// One text of one control in both interface languages.
struct ControlText {
    enum class Kind {
        Caption,   // a button, label, group box, menu, action or tab page caption; a window title
        Hint,      // the tool tip
        Column0,   // the caption of the first column of a list
    };
    const char* control;  // the control's object name
    Kind kind;
    const char* french;
    const char* english;
};

// The fixed texts that the language switch writes into each window.
std::span<const ControlText> mainWindowTexts();
std::span<const ControlText> solverWindowTexts();
std::span<const ControlText> downloadWindowTexts();
std::span<const ControlText> webPageWindowTexts();
std::span<const ControlText> textPageBrowserTexts();
std::span<const ControlText> aboutBoxTexts();
std::span<const ControlText> importDialogTexts();

// A text with one "%1" in both interface languages.
struct TextPattern {
    const char* french;
    const char* english;
};

// The about box's version line ("%1" the version) and its credit line ("%1" the release date).
TextPattern aboutVersionLine();
TextPattern aboutCreditLine();

// The text of one control in `language`, from one of the tables above; empty when none is there.
const char* textOf(std::span<const ControlText> texts, const char* control, ControlText::Kind kind, Language language);

}  // namespace motrane
