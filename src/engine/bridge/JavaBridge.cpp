/*
 * Routes calls by class and method name to registered callables, and carries their answers back to
 * nodes as messages. Definitions fill one shared table that Invoke searches, while Answer queues
 * messages until the Begin phase delivers them. A class must be defined before a handle to it can
 * be made.
 */
#include "engine/bridge/JavaBridge.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct StaticMethod {
    std::string name;
    JavaClass::Overload call;
};

struct Message {
    std::string nodeName, method, text;
};

struct Bridge {
    std::map<std::string, std::vector<StaticMethod>, std::less<>> classes;
    std::vector<Message> answers;
    JavaBridge::Observer observer;
};

/// Made at first use, because classes may be defined while the program starts.
Bridge& TheBridge() {
    static Bridge bridge;
    return bridge;
}

void DeliverAnswers() {
    // Empties the queue first, so an answer queued by a receiver waits for the next delivery
    // instead of growing the list being walked.
    for (const Message& answer : std::exchange(TheBridge().answers, {})) {
        const Ref<Node> receiver = Node::Find(answer.nodeName);
        if (!receiver || !receiver->Send(answer.method, answer.text)) {
            Log::Warning(fmt::format("Nothing on the node {} received {}", answer.nodeName, answer.method));
        }
    }
}

const FrameSystem kDeliver(Phase::Begin, DeliverAnswers);
const FrameSystem kReset(Phase::Reset, [] { TheBridge().answers.clear(); });

}  // namespace

JavaClass::JavaClass(std::string_view name) : name(name) {
    if (!JavaBridge::HasClass(name)) throw JavaException(fmt::format("There is no Java class {}", name));
}

JavaValue JavaClass::Invoke(std::string_view method, std::span<const JavaValue> arguments) const {
    Bridge& bridge = TheBridge();
    // Runs before the lookup, so the observer also sees calls that end in an exception.
    if (bridge.observer) bridge.observer(name, method, arguments);
    if (const auto found = bridge.classes.find(name); found != bridge.classes.end()) {
        for (auto candidate = found->second.rbegin(); candidate != found->second.rend(); ++candidate) {
            if (candidate->name != method) continue;
            // An empty optional means the arguments do not fit, and the next older overload is
            // tried. A void method returns a null JavaValue, which counts as a result and ends the
            // search.
            if (auto result = candidate->call(arguments)) return std::move(*result);
        }
    }
    throw JavaException(fmt::format("{} has no method {} for these {} arguments", name, method, arguments.size()));
}

void JavaClass::AddOverload(std::string_view method, Overload overload) {
    TheBridge().classes[name].push_back({std::string(method), std::move(overload)});
}

JavaClass JavaBridge::Define(std::string_view className) {
    // Leaves an existing class and its methods alone, so a class can be defined in several places.
    TheBridge().classes.try_emplace(std::string(className));
    return JavaClass(className);
}

bool JavaBridge::HasClass(std::string_view className) { return TheBridge().classes.contains(className); }

void JavaBridge::Answer(std::string nodeName, std::string method, std::string text) {
    TheBridge().answers.push_back({std::move(nodeName), std::move(method), std::move(text)});
}

void JavaBridge::Observe(Observer observer) { TheBridge().observer = std::move(observer); }

// Handles made earlier remain, but their calls throw until methods are added again.
void JavaBridge::Reset() { TheBridge() = {}; }

}  // namespace engine
