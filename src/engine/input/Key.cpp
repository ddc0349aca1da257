/*
 * Finds a key by name after reducing the name to a lower-case enumerator spelling: "Left Ctrl"
 * becomes "leftcontrol".
 */
#include "engine/input/Key.h"

#include "engine/base/Strings.h"
#include "engine/reflect/ValueType.h"

namespace engine {

std::optional<Key> KeyFromName(std::string_view name) {
    std::string wanted = ReplaceAll(ReplaceAll(ToLower(name), " ", ""), "ctrl", "control");
    if (wanted.size() == 1 && ParseInt(wanted)) wanted = "digit" + wanted;
    if (wanted == "keypadenter") return Key::Return;
    if (wanted == "acback") return Key::Escape;

    static const StringMap<Key> keys = [] {
        StringMap<Key> byName;
        // Starting at 1 leaves out None, so "none" finds nothing. Enumerators must stay contiguous
        // and before Count.
        for (int i = 1; i < static_cast<int>(Key::Count); ++i) byName[ToLower(EnumName(Key{i}))] = Key{i};
        return byName;
    }();
    const auto found = keys.find(wanted);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
