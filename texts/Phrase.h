#pragma once

#include <QString>

#include "lexicon/LetterValues.h"

namespace motrane {

// A text of the interface that a window writes itself (a status, a message), in both languages.
struct Phrase {
    const char* french;
    const char* english;
};

// The phrase in `language`; with no language, no text at all.
inline QString inLanguage(const Phrase& phrase, Language language)
{
    switch (language) {
    case Language::French:
        return QString::fromUtf8(phrase.french);
    case Language::English:
        return QString::fromUtf8(phrase.english);
    case Language::None:
        break;
    }
    return {};
}

}  // namespace motrane
