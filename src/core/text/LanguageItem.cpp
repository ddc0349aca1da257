/*
 * Fills a label from the language table at start, and registers a content check that reports the
 * keys which the table lacks.
 */
#include "core/text/LanguageItem.h"

#include "core/text/LanguageManager.h"
#include "engine/resources/ContentCheck.h"
#include "engine/ui/Label.h"

namespace lumenar {
namespace {

const Register<LanguageItem> kRegistered;

const engine::ContentCheck kKeysExist([](Node& node) {
    for (const Ref<LanguageItem>& item : node.GetAll<LanguageItem>()) {
        // An empty key passes the check, because OnStarted then leaves the label's own text alone.
        if (item->key.empty() || LanguageManager::HasString(item->key)) continue;
        engine::Faults::Report(
            fmt::format("{}: no file in content/Language has the key \"{}\"", node.Path(), item->key));
    }
});

}  // namespace

void LanguageItem::Describe(Type<LanguageItem>& type) {
    type.Field("key", &LanguageItem::key).Field("component", &LanguageItem::component);
}

void LanguageItem::OnStarted() {
    // A label that was set by hand wins over the search.
    if (!component) component = GetInChildren<engine::Label>();
    if (component && !key.empty()) component->SetText(LanguageManager::GetString(key));
}

}  // namespace lumenar
