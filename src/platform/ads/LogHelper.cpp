#include "platform/ads/LogHelper.h"

#include "engine/base/Strings.h"
#include "platform/ads/IPlat.h"

namespace lumenar::ads {

void LogHelper::Write(engine::LogLevel level, std::string_view line) {
    if (useSDKLog) return PlatManager::CurrentPlat().log(std::string(line));
    engine::Log::Write(level, line);
}

std::string LogHelper::MaskUnit(std::string_view unit) {
    constexpr std::size_t kAppKeyField = 2;
    std::vector<std::string> fields = engine::Split(unit, '|');
    if (fields.size() > kAppKeyField) fields[kAppKeyField] = "***";
    return engine::Join(fields, "|");
}

std::string LogHelper::MaskConfig(std::string_view config) {
    // The text may be cut short, so it is split at its quotes rather than parsed. Escapes must not hide a field's end.
    constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
        {R"(\\)", R"(\u005c)"}, {R"(\")", R"(\u0022)"}, {R"(\u007c)", "|"}, {R"(\u007C)", "|"}};
    std::string text(config);
    for (const auto& [from, to] : kEscapes) text = engine::ReplaceAll(text, from, to);
    std::vector<std::string> pieces = engine::Split(text, '"');
    for (std::string& piece : pieces) piece = MaskUnit(piece);
    return engine::Join(pieces, "\"");
}

}  // namespace lumenar::ads
