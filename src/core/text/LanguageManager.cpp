/*
 * Parses the "key=text" lines of one table into a map that the whole program shares. The lookups
 * reach the map through GetAll, whose CheckInit loads the table when it is not there yet. Forget
 * empties everything, so the next access loads again.
 */
#include "core/text/LanguageManager.h"

#include "core/Vocabulary.h"
#include "engine/resources/Assets.h"
#include "engine/scene/World.h"

namespace lumenar {
namespace {

void LogMissing(std::string_view key) { engine::Log::Error(fmt::format("语言包中不包含字段:{}", key)); }

// A world that is set back is launched again, and reads its texts again at their first use.
const engine::FrameSystem kRelaunch(engine::Phase::Reset, &LanguageManager::Forget);

}  // namespace

void LanguageManager::Forget() {
    isInit = false;
    data.clear();
    lanDic.clear();
}

void LanguageManager::Init() {
    // Set before loading, because AddString calls CheckInit for each line; with the flag still
    // false that would start Init again without end.
    isInit = true;
    lanDic.clear();
    LoadLocalConfig();
}

void LanguageManager::CheckInit() {
    if (!isInit) Init();
}

void LanguageManager::LoadLocalConfig() {
    const auto resource = engine::Assets::ReadText(configPath);
    if (!resource) engine::Faults::Report(fmt::format("The language table {} is missing", configPath));
    // A missing table counts as an empty one. As isInit stays true, it is not looked for again
    // until Forget or Init runs.
    data = resource.value_or("");
    for (const std::string& line : engine::Words(data, "\r\n")) {
        // The first equals sign divides the line, so "a=b=c" gives the key "a" and the text "b=c".
        // Lines without one are skipped.
        const std::size_t separator = line.find('=');
        if (separator == line.npos) continue;
        const std::string text = engine::ReplaceAll(line.substr(separator + 1), NEW_LINE_STR, "\n");
        AddString(engine::Trim(line.substr(0, separator)), engine::Trim(text));
    }
}

std::string LanguageManager::GetString(std::string_view key) {
    // HasString has loaded the table by now and has logged a missing key, which is reported below
    // as well.
    if (HasString(key)) return lanDic.find(key)->second;
    engine::Faults::Report(fmt::format("No file in content/Language has the key \"{}\"", key));
    return {};
}

bool LanguageManager::HasString(std::string_view key) {
    const bool isKnown = GetAll().contains(key);
    if (!isKnown) LogMissing(key);
    return isKnown;
}

void LanguageManager::AddString(std::string_view key, std::string_view text) {
    CheckInit();
    if (!lanDic.try_emplace(std::string(key), text).second) engine::Log::Error(fmt::format("字段重复:{}", key));
}

void LanguageManager::RemoveString(std::string_view key) {
    CheckInit();
    if (lanDic.erase(std::string(key)) == 0) engine::Log::Error(fmt::format("移除字段失败:{}", key));
}

// The result refers to the live map: it shows later additions, and Forget or Init empties it under
// the caller.
const engine::StringMap<std::string>& LanguageManager::GetAll() {
    CheckInit();
    return lanDic;
}

const std::string& LanguageManager::GetTextAsset() {
    CheckInit();
    return data;
}

}  // namespace lumenar
