#pragma once
#include "core/Vocabulary.h"
#include "engine/app/SystemLanguage.h"

namespace engine {
class Label;
}

namespace lumenar {

class ULanguageUtil {
public:
    static std::string SystemLanguageToCode(engine::SystemLanguage language);
};

/// The tool library's texts: "key = value" lines in "Language/<code>" for the device's language, loaded at first use.
class ULanguageManager {
public:
    static void Initialize();
    static void LoadLocalConfig();
    /// Empty, with a log line, for a missing key.
    static std::string GetString(std::string_view key);
    static bool HasString(std::string_view key);
    /// A key keeps its first value.
    static void AddString(std::string_view key, std::string_view value);
    static const std::string& GetLang();
    /// Forgets the language and its texts; the next use reads them again.
    static void Forget();

private:
    static inline std::string languageCode;
    static inline engine::StringMap<std::string> lanDic;
};

/// Fills a label by key.
class ULanguageItem : public Component {
public:
    static void Describe(Type<ULanguageItem>& type);

    std::string key;
    Ref<engine::Label> component;  ///< without it, the first one in the node's tree

    void SetValue();
    void UpdateText() { SetValue(); }

private:
    void OnStarted() override { SetValue(); }
};

}  // namespace lumenar
