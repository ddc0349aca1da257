/*
 * Looks up texts by key for the current distribution channel, and offers designers two helpers for
 * the table "localize". The first `GetString` loads the table into two maps, one for the channel
 * and one for the default channel, and later calls only read them. `CreateResCls` reads the table
 * afresh and takes the keys of all channels.
 */
#include "platform/sdk/text/LocalizeManager.h"

#include <set>

#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "engine/storage/Files.h"

namespace lumenar {
namespace {

constexpr std::string_view kTable = "localize";

struct Texts {
    Texts() {
        const std::string channel = GameDataManager::getValstr(G_DataType::Channel_ID);
        for (const Localize& row : FileUtil::loadTable<Localize>(kTable)) {
            if (row.channel != channel && row.channel != LocalizeManager::DefaultChannel) continue;
            // When the current channel is itself the default one, its rows land in `mLocalizeMap`
            // and the default map stays empty.
            auto& texts = row.channel == channel ? mLocalizeMap : mDefaultLocalizeMap;
            // `emplace` keeps the first text of a repeated key.
            for (const LocalizeItem& item : row.items) texts.emplace(item.key, item.value);
        }
    }

    engine::StringMap<std::string> mLocalizeMap;
    engine::StringMap<std::string> mDefaultLocalizeMap;
};

/// A key goes into source code as it stands, so it must be nothing but a name.
bool IsIdentifier(std::string_view key) {
    // Bytes from 0x80 up belong to non-ASCII UTF-8 letters and are let through. So "shop_title"
    // passes, while "2x" and "a-b" do not.
    const auto isNameByte = [](unsigned char byte) { return std::isalnum(byte) || byte == '_' || byte >= 0x80; };
    return !key.empty() && !std::isdigit(static_cast<unsigned char>(key[0])) && std::ranges::all_of(key, isNameByte);
}

}  // namespace

void LocalizeItem::Describe(Type<LocalizeItem>& type) {
    type.Field("key", &LocalizeItem::key)
        .Field("value", &LocalizeItem::value);
}

void Localize::Describe(Type<Localize>& type) {
    type.Field("channel", &Localize::channel)
        .Field("items", &Localize::items);
}

std::string LocalizeManager::GetString(std::string_view key, std::string_view defaultVal) {
    static const Texts texts;
    // The channel's own text wins; a missing or empty one falls through to the default channel,
    // and then to `defaultVal`.
    for (const auto* map : {&texts.mLocalizeMap, &texts.mDefaultLocalizeMap}) {
        if (const auto found = map->find(key); found != map->end() && !found->second.empty()) return found->second;
    }
    return std::string(defaultVal);
}

void LocalizeManager::CreateDefault() {
    // The second row is for "999999", six nines: it is not the default channel until a designer renames it.
    const std::vector<LocalizeItem> blanks(2);
    FileUtil::writeConfigToFile(kTable, std::vector<Localize>{{"0002160", blanks}, {"999999", blanks}}, false);
}

void LocalizeManager::CreateResCls(const std::string& clsPath) {
    std::string source = "struct Res {\n";
    std::set<std::string> seen;
    for (const Localize& row : FileUtil::loadTable<Localize>(kTable)) {
        for (const LocalizeItem& item : row.items) {
            // The same key usually stands in the rows of several channels, and a second constant
            // of that name would not compile.
            if (!IsIdentifier(item.key) || !seen.insert(item.key).second) continue;
            source += fmt::format("    static constexpr const char* {0} = \"{0}\";\n", item.key);
        }
    }
    if (const auto result = engine::Files::Write(clsPath + "/Res.h", source + "};\n"); !result) {
        engine::Log::Error(result.error);
    }
}

}  // namespace lumenar
