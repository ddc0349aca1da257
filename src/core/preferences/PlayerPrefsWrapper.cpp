/*
 * Carries byte arrays through the string preferences as base-64 text, and returns the caller's
 * default when the text read back is empty.
 */
#include "core/preferences/PlayerPrefsWrapper.h"

#include "core/text/StringUtil.h"

namespace lumenar {

void PlayerPrefsWrapper::SetByteArray(std::string_view key, std::span<const std::uint8_t> val) {
    SetString(key, StringUtil::EncodeTo64(val));
}

std::vector<std::uint8_t> PlayerPrefsWrapper::GetByteArray(std::string_view key, std::vector<std::uint8_t> defValue) {
    const std::string encoded = GetString(key);
    return encoded.empty() ? std::move(defValue) : StringUtil::DecodeFrom64ToByteArray(encoded);
}

}  // namespace lumenar
