/*
 * UTF-8 text helpers that give the same result whatever the user's locale. ChangeCase handles
 * plain ASCII byte by byte and takes other text through DecodeUtf8 and EncodeUtf8, while the
 * number parsers share one template that accepts the whole trimmed text or nothing. Malformed
 * bytes turn into the replacement character, and text that is not a number gives none.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <locale>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Whether a sequence of two to four bytes is the shortest one of a character, which a surrogate is not.
bool IsWellFormed(char32_t point, int length) {
    // Each length has a lowest code point of its own, which rejects overlong forms: C0 AF decodes
    // to 0x2F, below the 0x80 that two bytes need.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return point >= least && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus. "+5" loses its sign and parses, while "+-5" keeps
    // the plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects empty and out-of-range text, leftovers as in "12px", and the "inf" and "nan" that
    // from_chars accepts for floating-point types.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

std::string ChangeCase(std::string_view text, bool upper) {
    // Resource paths come through here at every lookup.
    if (std::ranges::none_of(text, [](char c) { return c & 0x80; })) {
        std::string changed(text);
        const char first = upper ? 'a' : 'A';
        for (char& c : changed) {
            // The two cases of an ASCII letter differ in one bit, 0x20, so flipping it turns 'G'
            // (0x47) into 'g' (0x67).
            if (c >= first && c < first + 26) c ^= 'a' ^ 'A';
        }
        return changed;
    }
    // Built once, at the first text that is not ASCII. The constructor throws if the system lacks
    // this locale.
    static const std::locale unicode("C.UTF-8");
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(unicode);
    std::u32string codePoints = DecodeUtf8(text);
    for (char32_t& point : codePoints) {
        const auto letter = static_cast<wchar_t>(point);
        point = upper ? letters.toupper(letter) : letters.tolower(letter);
    }
    return EncodeUtf8(codePoints);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length: 0 for ASCII, 2 to 4 for a valid lead, 1 for a
        // stray continuation byte. 0xE2 gives 3, and the mask below keeps its low four bits.
        const int length = std::countl_one(lead);
        char32_t point = lead & 0x7F >> length;
        int read = 1;
        // Stops at a byte that does not continue the character, without consuming it. E2 82 41
        // thus gives one replacement and then 'A'.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            point = point << 6 | (text[i++] & 0x3F);
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && IsWellFormed(point, length));
        codePoints += whole ? point : kReplacement;
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) {
        const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The shift leaves one more leading one than there are following bytes, and the cast keeps
        // the low byte. U+00E9 has one following byte: 0xC0 | 3 gives C3, then A9.
        text += static_cast<char>((following ? 0xFF80 >> following : 0) | point >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return text;
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}
std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    // Blank text gives an empty view. The result points into the caller's text and must not
    // outlive it.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece gives one more piece than separators: "a,,b" has an empty middle,
    // and empty text gives a single empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again, so replacing "a" with "aa" in "aba" ends at "aabaa". An
    // empty search text would match forever, so it leaves the text unchanged.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<long long> ParseLong(std::string_view text) {
    return Parse<long long>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
