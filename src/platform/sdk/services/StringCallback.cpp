#include "platform/sdk/services/StringCallback.h"

#include "engine/base/DateTime.h"
#include "platform/sdk/JavaNames.h"

namespace lumenar {

const Register<StringCallback, ServerLib_StringCallback, OnStringResult, UTools_StringCallback> kRegistered;

void StringCallback::Describe(Type<StringCallback>& type) {
    type.Field("autoDestroy", &StringCallback::autoDestroy)
        .Method("OnResult", &StringCallback::OnResult);
}

std::string StringCallback::NodeName(std::string_view tag) {
    return fmt::format("{}_Result_Callback_{}", tag, engine::DateTime::Now().Ticks());
}

void StringCallback::OnResult(const std::string& data) {
    if (callback) {
        callback(data);
    } else {
        // A receiver made without a callback is its creator's mistake: it is told, not run.
        engine::Log::Warning(node->Name() + " has no callback for its answer");
    }
    if (!autoDestroy) return;
    // The link node is shared with other receivers.
    if (engine::Contains(node->Name(), java::kLinkNode)) return DestroyComponent();
    node->Destroy();
}

}  // namespace lumenar
