#include "platform/sdk/services/EditorServers.h"

#include "engine/storage/Settings.h"

namespace lumenar {

std::string EditorServers::Address(std::string_view server, std::string_view path) {
    std::string base = engine::Settings::Get(server);
    if (base.ends_with('/')) base.pop_back();
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

Routine EditorServers::Post(std::string address, engine::Form form, CallBack_Void_S callback) {
    const auto request = engine::Download::Post(address, form);
    co_await request->Finished();
    if (callback) callback(request->Body());
}

}  // namespace lumenar
