#include "core/log/Log.h"

namespace lumenar {
namespace {
const Register<Log> kRegistered;
}

void Log::SetPrintLogTypes(PrintLogLevel mask) {
    const auto has = [mask](PrintLogLevel level) { return (mask | level) == mask; };
    isShownDebug = has(PrintLogLevel::Debug);
    isShownWarning = has(PrintLogLevel::Warining);
    isShowError = has(PrintLogLevel::Error);
}

void Log::d(std::string_view message) {
    if (isShownDebug) engine::Log::Info(message);
}

void Log::w(std::string_view message) {
    if (isShownWarning) engine::Log::Warning(message);
}

void Log::e(std::string_view message) {
    if (isShowError) engine::Log::Error(message);
}

void Log::OnCreated() { node->KeepAcrossScenes(); }

}  // namespace lumenar
