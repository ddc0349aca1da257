#pragma once
#include <string>
#include <string_view>

namespace lumenar {

/// How the game saves: keys and values pass through `MD5Code`, and every key ends in the device id.
/// Every `Save` asks for the write at the end of the frame.
class PlayerUtils {
public:
    static void Save(std::string_view key, std::string_view text);
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);
    /// Only flushes.
    static void Save(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The fallback for an absent key, but 0 for a stored text that is no number.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool HasKey(std::string_view key);

    /// The key as the preferences hold it.
    static std::string GetKey(std::string_view key);
    /// The device id that this save was begun with.
    static const std::string& imei();
};

}  // namespace lumenar
