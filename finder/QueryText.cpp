#include "finder/QueryText.h"


namespace motrane {

namespace {

// Decodes the UTF-8 character at `text[at]`, moving `at` past it; an invalid byte stands for itself.
char32_t decode(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int extra = lead < 0xC2 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : 0;
    if (extra == 0 || at + extra >= text.size()) {
        ++at;
        return lead;
    }
    char32_t code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t smallest = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return lead;
    }
    at += static_cast<std::size_t>(extra) + 1;
    return code;
}

// The capitals of one character, as the window's edits show them, in Latin-1.
void appendCapitals(char32_t c, std::string& out)
{
    if (c >= 'a' && c <= 'z')
        c -= 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        c -= 0x20;  // à..þ become À..Þ
    switch (c) {
    case 0x131:  // dotless i
        c = 'I';
        break;
    case 0x17F:  // long s
        c = 'S';
        break;
    case 0xB5:  // micro sign: its capital is Greek
    case 0xFF:  // ÿ: its capital lies beyond Latin-1
        c = '?';
        break;
    default:
        break;
    }
    out += c <= 0xFF ? static_cast<char>(c) : '?';
}

}  // namespace

std::string searchLetters(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();)
        appendCapitals(decode(utf8, at), out);
    return out;
}

}  // namespace motrane
