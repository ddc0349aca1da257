#pragma once
#include <string>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "engine/net/Download.h"

namespace lumenar {

/// The maker's servers, which the editor asks directly. Each is named by the setting that holds its base address.
/// While that is empty, a request fails without touching the network.
struct EditorServers {
    static constexpr std::string_view kUser = "user-server";
    static constexpr std::string_view kResources = "resource-server";
    static constexpr std::string_view kApi = "api-server";
    static constexpr std::string_view kOverseas = "overseas-server";
    static constexpr std::string_view kToolApi = "tool-api-server";

    static std::string Address(std::string_view server, std::string_view path);
    /// After a failure `callback` gets an empty text.
    static Routine Post(std::string address, engine::Form form, CallBack_Void_S callback);
};

}  // namespace lumenar
