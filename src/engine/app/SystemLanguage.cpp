/*
 * Takes the first locale variable of the environment that is not empty, cuts it down to its
 * language code and looks that up in a table whose order matches the enum, so a position in the
 * table is the language itself.
 */
#include "engine/app/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<int>(SystemLanguage::Unknown)> kIsoCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh"};

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

SystemLanguage DeviceLanguage() {
    const std::string_view locale = LocaleName();
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    // An absent code yields the table's size, which is Unknown: "C.UTF-8" is cut to "C" and ends
    // there. "zh_CN" finds the first "zh", which is Chinese at index 6.
    return static_cast<SystemLanguage>(std::ranges::find(kIsoCodes, code) - kIsoCodes.begin());
}

std::string_view IsoCode(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kIsoCodes.size() ? kIsoCodes[index] : std::string_view();
}

}  // namespace engine
