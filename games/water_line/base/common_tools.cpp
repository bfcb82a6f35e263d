/*
 * Implements the colour, text and item checks, decoding texts first so that they are judged by
 * characters and not by bytes.
 */
#include "games/water_line/base/common_tools.h"

#include "engine/core/strings.h"
#include "games/water_line/data/item_temp_data_module.h"

namespace water_line {

Color CommonTools::HexToColor(std::string_view text) {
    constexpr size_t kDigits = 8;
    // Characters past the eighth are ignored, while a leading # fails the digit test below and
    // gives white.
    const std::string_view digits = text.substr(0, kDigits);
    if (digits.size() < kDigits || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return kWhite;
    return Color::Parse(digits).value_or(kWhite);
}

std::string CommonTools::ColorToHex(Color color) {
    return color.ToHex();
}

bool CommonTools::VaildCharacter(std::string_view text) {
    constexpr auto kRefused = U"~`!@#$%^&*()-+=[]{}|\\;:\"'<>,.\uFF0C\u3002?\uFF1F/";
    return DecodeUtf8(text).find_first_of(kRefused) == std::u32string::npos;
}

bool CommonTools::UpperLimitMaxLength(std::string_view text, int max) {
    // True means too long; a text of exactly max characters gives false.
    return std::ssize(DecodeUtf8(text)) > max;
}

bool CommonTools::IsGetAllItem() {
    // An empty list also answers true.
    return std::ranges::all_of(Module<ItemTempDataModule>().listData, &ItemTempData::IsHave);
}

}  // namespace water_line
