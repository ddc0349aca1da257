/*
 * Looks up texts by key in the device's language and puts them into labels. Lookups pass through
 * GetLang, where an empty languageCode starts the first load, so callers need no set-up.
 * Initialize must set the code before it calls LoadLocalConfig, which takes an empty code as a
 * sign to start over.
 */
#include "ui/framework/toolkit/ULanguageManager.h"

#include "engine/resources/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace lumenar {
namespace {

const Register<ULanguageItem> kRegistered;

// A world that is set back starts as a launch does: the texts are read again, in the device's language of then.
const engine::FrameSystem kForget(engine::Phase::Reset, &ULanguageManager::Forget);

}  // namespace

std::string ULanguageUtil::SystemLanguageToCode(engine::SystemLanguage language) {
    using enum engine::SystemLanguage;
    // Language files go by these names.
    if (language == Finnish) return "fu";
    if (language == Norwegian) return "nn";
    if (language == ChineseTraditional) return "zh_Hant";
    const std::string_view code = IsoCode(language);
    // Plain "zh" and languages without a code use the Simplified Chinese file. The result is thus
    // never empty, which ends the mutual calls of Initialize and LoadLocalConfig.
    return std::string(code.empty() || code == "zh" ? "zh_Hans" : code);
}

void ULanguageManager::Initialize() {
    languageCode = ULanguageUtil::SystemLanguageToCode(engine::DeviceLanguage());
    LoadLocalConfig();
}

void ULanguageManager::Forget() {
    languageCode.clear();
    lanDic.clear();
}

const std::string& ULanguageManager::GetLang() {
    if (languageCode.empty()) Initialize();
    return languageCode;
}

void ULanguageManager::LoadLocalConfig() {
    // Called before anything else, it first learns the device's language, which loads the file.
    if (languageCode.empty()) return Initialize();
    const std::optional<std::string> data = engine::Assets::ReadText("Language/" + languageCode);
    // Cleared before the check, so a failed read leaves no texts of an earlier load. The code
    // stays set, so lookups don't try the file again.
    lanDic.clear();
    if (!data) return engine::Log::Error(fmt::format("Resources/Language/{}配置文件加载失败！", languageCode));
    for (const std::string_view line : engine::Words(*data, "\r\n")) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // Only the first '=' splits: "tip = a=b/nc" gives the key "tip" and the value "a=b", a
        // line break, "c".
        AddString(engine::Trim(line.substr(0, equals)),
                  engine::ReplaceAll(engine::Trim(line.substr(equals + 1)), "/n", "\n"));
    }
}

void ULanguageManager::AddString(std::string_view key, std::string_view value) {
    // Loads the file first, since a text added before the load would be wiped by its clear.
    GetLang();
    if (!lanDic.emplace(key, value).second) engine::Log::Info(fmt::format("字段重复:{}", key));
}

bool ULanguageManager::HasString(std::string_view key) {
    GetLang();
    if (lanDic.contains(key)) return true;
    engine::Log::Info(fmt::format("语言包中不包含字段:{}", key));
    return false;
}

std::string ULanguageManager::GetString(std::string_view key) { return HasString(key) ? lanDic.find(key)->second : ""; }

void ULanguageItem::Describe(Type<ULanguageItem>& type) {
    type.Field("key", &ULanguageItem::key)
        .Field("component", &ULanguageItem::component)
        .Method("UpdateText", &ULanguageItem::UpdateText);
}

void ULanguageItem::SetValue() {
    if (!component) component = GetInChildren<engine::Label>();
    // An empty key leaves the label's own text, while an unknown key blanks it.
    if (component && !key.empty()) component->text = ULanguageManager::GetString(key);
}

}  // namespace lumenar
