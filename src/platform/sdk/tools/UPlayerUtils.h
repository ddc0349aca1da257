#pragma once
#include "core/config/PathConfig.h"
#include "core/preferences/MD5Code.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/Strings.h"

namespace lumenar {

/// The tool library's preferences. They share keys and scrambling with `PlayerUtils`, but a stored text that is no
/// number reads as the default.
class UPlayerUtils : private PlayerUtils {
public:
    using PlayerUtils::GetString;
    using PlayerUtils::imei;
    using PlayerUtils::Save;

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return engine::ParseInt(GetString(key)).value_or(defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return engine::ParseFloat(GetString(key)).value_or(defaultValue);
    }
};

/// The tool library's names for the same folders and the same scrambler.
using UConfigType = ConfigType;
using UPathConfig = PathConfig;
namespace utools {
using MD5Code = lumenar::MD5Code;
}

}  // namespace lumenar
