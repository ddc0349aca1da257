#pragma once
#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"

namespace lumenar {

/// Moments in the save. An absent one is none; so is a damaged one, which is logged.
struct SavedTime {
    /// As the decimal text of the tick count.
    static std::optional<engine::DateTime> ReadTicks(std::string_view key);
    static void WriteTicks(std::string_view key, engine::DateTime time);

    /// As date text.
    static std::optional<engine::DateTime> ReadText(std::string_view key);
    static void WriteText(std::string_view key, engine::DateTime time);
    static void WriteDay(std::string_view key, engine::DateTime time);
};

}  // namespace lumenar
