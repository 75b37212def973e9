#pragma once

#include <span>
#include <string_view>

#include "lexicon/LetterValues.h"

namespace motrane {

// One online dictionary: the page of a word is its address + path + word + suffix.
struct DefinitionSite {
    const char* caption;         // as listed in the site chooser
    const char* addressKey;      // the setting that may move the site elsewhere
    const char* defaultAddress;  // scheme and host
    const char* path;            // from the host up to the word
    const char* suffix;          // what follows the word, often nothing
};

// The six sites of `language`, in the order of the chooser; none without a language.
std::span<const DefinitionSite> definitionSites(Language language);

// The site of `language` listed as `caption`, or nullptr when no site has that caption.
const DefinitionSite* findDefinitionSite(std::string_view caption, Language language);

}  // namespace motrane
