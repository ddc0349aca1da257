#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct LocalizeItem {
    static void Describe(Type<LocalizeItem>& type);

    std::string key;
    std::string value;
};

/// A row of the table "localize": the texts of one channel.
struct Localize {
    static void Describe(Type<Localize>& type);

    std::string channel;
    std::vector<LocalizeItem> items;
};

/// Texts that differ between distribution channels. The table is read once, for the channel of that moment.
class LocalizeManager {
public:
    /// Its texts serve every channel.
    static constexpr const char* DefaultChannel = "9999999";

    /// An empty text counts as a missing one.
    static std::string GetString(std::string_view key, std::string_view defaultVal);

    /// For designers: writes a blank table into the save folder, with rows for "0002160" and "999999".
    static void CreateDefault();
    /// For designers: writes `clsPath`/Res.h, with a constant for every key.
    static void CreateResCls(const std::string& clsPath);
};

}  // namespace lumenar
