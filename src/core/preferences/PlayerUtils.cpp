/*
 * Encodes each value and its key before they reach the preferences, and reverses the value on
 * reading. Numbers travel as text through the string versions. Every key depends on the id from
 * `imei`, so a changed id would hide all earlier entries.
 */
#include "core/preferences/PlayerUtils.h"

#include "core/preferences/MD5Code.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"

namespace lumenar {

using engine::Preferences;

void PlayerUtils::Save(std::string_view key, std::string_view text) {
    Preferences::SetString(GetKey(key), MD5Code::Encode(text));
    Preferences::Flush();
}

void PlayerUtils::Save(std::string_view key, int value) { Save(key, engine::ToText(value)); }
void PlayerUtils::Save(std::string_view key, float value) { Save(key, engine::ToText(value)); }
void PlayerUtils::Save(std::string_view) { Preferences::Flush(); }

std::string PlayerUtils::GetString(std::string_view key, std::string_view fallback) {
    // The fallback is encoded too, because whatever comes back is decoded.
    return MD5Code::Decode(Preferences::GetString(GetKey(key), MD5Code::Encode(fallback)));
}

int PlayerUtils::GetInt(std::string_view key, int fallback) {
    return engine::ParseInt(GetString(key, engine::ToText(fallback))).value_or(0);
}

float PlayerUtils::GetFloat(std::string_view key, float fallback) {
    return engine::ParseFloat(GetString(key, engine::ToText(fallback))).value_or(0);
}

bool PlayerUtils::HasKey(std::string_view key) { return Preferences::HasKey(GetKey(key)); }

std::string PlayerUtils::GetKey(std::string_view key) { return MD5Code::Encode(std::string(key) + imei()); }

const std::string& PlayerUtils::imei() {
    // The id belongs to the save: it is read once for each save folder that is opened.
    static std::string save, id;
    // The returned reference stays valid, but its text changes once another save folder is opened.
    if (engine::SaveFolder::Path().native() == save) return id;
    save = engine::SaveFolder::Path().native();
    // Read under its plain name: going through `GetKey` would call this method again without end.
    id = Preferences::GetString("imei");
    if (id.empty()) {
        id = Preferences::DeviceId();
        Preferences::SetString("imei", id);
        Preferences::Flush();
    }
    // Records the save's id beside the current device's; they differ when the save was begun under
    // another id.
    Preferences::SetString("old_imei", id);
    Preferences::SetString("new_imei", Preferences::DeviceId());
    return id;
}

}  // namespace lumenar
