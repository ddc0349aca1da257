/*
 * Passes each line to standard error if echo is on, then to the listeners in order of id.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

bool isEchoing = false;
bool isNotifying = false;

std::map<int, Log::Listener>& Listeners() {
    // Never destroyed: other statics remove their listeners as the program ends.
    static auto& listeners = *new std::map<int, Log::Listener>;
    return listeners;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (isEchoing) {
        static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    }
    // A line written by a listener may be echoed but stops here, which prevents endless recursion.
    if (isNotifying || Listeners().empty()) return;
    isNotifying = true;
    // Walks a copy, so a listener may add or remove listeners; one removed meanwhile still gets
    // this line.
    for (const auto& [id, listener] : std::map(Listeners())) listener(level, text);
    isNotifying = false;
}

void Log::SetEcho(bool echo) { isEchoing = echo; }

int Log::AddListener(Listener listener) {
    static int lastId = 0;
    Listeners().emplace(++lastId, std::move(listener));
    return lastId;
}

void Log::RemoveListener(int id) { Listeners().erase(id); }

}  // namespace engine
