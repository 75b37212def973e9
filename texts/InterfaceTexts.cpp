/*
 * Finds one control's text in a table by scanning it in order. A row matches on kind and on the
 * object name's characters, and the first matching row wins.
 */
#include "texts/InterfaceTexts.h"

#include <string_view>

namespace motrane {

const char* textOf(std::span<const ControlText> texts, const char* control, ControlText::Kind kind, Language language)
{
    if (language == Language::None)
        return "";
    // Any language other than French takes the English column.
    for (const ControlText& row : texts) {
        if (row.kind == kind && std::string_view(row.control) == control)
            return language == Language::French ? row.french : row.english;
    }
    return "";
}

}  // namespace motrane
