#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/storage/Preferences.h"

namespace lumenar {

/// The preferences as they are, unscrambled. What is written here cannot be read through `PlayerUtils`.
class PlayerPrefsWrapper : private engine::Preferences {
public:
    using Preferences::DeleteAll;
    using Preferences::DeleteKey;
    using Preferences::GetFloat;
    using Preferences::GetInt;
    using Preferences::GetString;
    using Preferences::HasKey;
    using Preferences::SetFloat;
    using Preferences::SetInt;
    using Preferences::SetString;

    static void Save() { Flush(); }
    static void SetByteArray(std::string_view key, std::span<const std::uint8_t> val);
    /// An empty array reads back as `defValue`.
    static std::vector<std::uint8_t> GetByteArray(std::string_view key, std::vector<std::uint8_t> defValue = {});
};

}  // namespace lumenar
