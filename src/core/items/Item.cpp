#include "core/items/Item.h"

#include "core/log/Log.h"
#include "core/preferences/MD5Code.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/storage/Preferences.h"

namespace lumenar {
namespace {

constexpr std::string_view kStartCount = "0";
constexpr std::string_view kStartLevel = "1";

}  // namespace

void Item::Describe(Type<Item>& type) {
    type.Field("itemId", &Item::itemId)
        .Field("name", &Item::name)
        .Field("spriteName", &Item::spriteName)
        .Field("price", &Item::price)
        .Field("description", &Item::description)
        .Field("commond", &Item::commond)
        .Field("tag", &Item::tag)
        .Field("quality", &Item::quality)
        .Field("Count", &Item::CountStr)
        .Field("Level", &Item::LevelStr);
}

void Item::Init() {
    CountStr.text = PlayerUtils::GetString(Key(KEY_COUNT), MD5Code::Encode(kStartCount));
    LevelStr.text = PlayerUtils::GetString(Key(KEY_LEVEL), MD5Code::Encode(kStartLevel));
}

void Item::InitOld() {
    CountStr.text = engine::Preferences::GetString(Key(KEY_COUNT), MD5Code::Encode(kStartCount));
    LevelStr.text = engine::Preferences::GetString(Key(KEY_LEVEL), MD5Code::Encode(kStartLevel));
}

void Item::Save() const {
    PlayerUtils::Save(Key(KEY_COUNT), CountStr.text);
    PlayerUtils::Save(Key(KEY_LEVEL), LevelStr.text);
}

int Item::Count() const {
    if (CountStr.text.empty()) Log::e("item of : {}_and id is_{} cout str is null", name, itemId);
    return CountStr.Get();
}

int Item::Scrambled::Get() const { return engine::ParseInt(MD5Code::Decode(text)).value_or(0); }
void Item::Scrambled::Set(int value) { text = MD5Code::Encode(engine::ToText(value)); }
void Item::Scrambled::Read(std::string_view plain, engine::ReadContext&) { Set(engine::ParseInt(plain).value_or(0)); }

}  // namespace lumenar
