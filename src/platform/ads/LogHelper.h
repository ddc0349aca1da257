#pragma once
#include <fmt/core.h>

#include <string>

#include "engine/base/Log.h"

namespace lumenar::ads {

/// The ad module's log. Only a formatted error is written while it is closed.
class LogHelper {
public:
    static inline bool openLog = false;
    /// Lines go to the platform's log in place of the engine's.
    static inline bool useSDKLog = false;

    static void logI(std::string_view message) {
        if (openLog) Write(engine::LogLevel::Info, message);
    }
    static void logE(std::string_view message) {
        if (openLog) Write(engine::LogLevel::Error, message);
    }

    template <class First, class... Rest>
    static void logI(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        if (openLog) Write(engine::LogLevel::Info, fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void logE(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Write(engine::LogLevel::Error, fmt::format(format, first, rest...));
    }

    /// A unit string, and a whole configuration text, with "***" for every app key: the keys are the networks'
    /// credentials, and a log may be read by anyone who holds the device.
    static std::string MaskUnit(std::string_view unit);
    static std::string MaskConfig(std::string_view config);

private:
    static void Write(engine::LogLevel level, std::string_view line);
};

}  // namespace lumenar::ads
