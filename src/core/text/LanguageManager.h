#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"

namespace lumenar {

/// The texts that the player reads, by key. The table is baked from content/Language/*.lang and loads at first use.
class LanguageManager {
public:
    /// Stands for a line break in the table.
    static constexpr std::string_view NEW_LINE_STR = "/n";
    static inline std::string configPath = "Language/LanguageConfig";

    /// Loads the table anew.
    static void Init();
    /// Lets the texts go; they are read again at their first use.
    static void Forget();

    /// A missing key is a fault and gives the empty text.
    static std::string GetString(std::string_view key);
    /// A missing key is logged, but is no fault.
    static bool HasString(std::string_view key);
    /// The first text of a key stays.
    static void AddString(std::string_view key, std::string_view text);
    static void RemoveString(std::string_view key);

    static const engine::StringMap<std::string>& GetAll();
    static int GetCount() { return static_cast<int>(GetAll().size()); }
    static const std::string& GetTextAsset();

private:
    static void CheckInit();
    static void LoadLocalConfig();

    static inline bool isInit = false;
    static inline std::string data;
    static inline engine::StringMap<std::string> lanDic;
};

/// One language that could be chosen.
struct LanguageConfigItem {
    std::string tag;
    std::string path;
};

struct LanguageConfigData {
    int usedIndex = 0;
    std::vector<LanguageConfigItem> languageConfigs;
};

}  // namespace lumenar
