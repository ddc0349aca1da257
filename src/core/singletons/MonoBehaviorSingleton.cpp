/*
 * Registers the component and writes the error lines that the singleton template requests when no
 * instance is found or a second one is created.
 */
#include "core/singletons/MonoBehaviorSingleton.h"

#include "core/text/StringUtil.h"

namespace lumenar {
namespace {
const Register<MonoBehaviorSingleton> kRegistered;
}

void detail::LogMissingSingleton(std::string_view className) {
    engine::Log::Error(fmt::format("Missing Singleton '{}'", className));
}

void detail::LogSecondSingleton(const Component& second) {
    engine::Log::Error(fmt::format("Two instances of the same singleton '{}'", StringUtil::ToString(second)));
}

}  // namespace lumenar
