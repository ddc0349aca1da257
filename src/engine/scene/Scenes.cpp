/*
 * Switches scenes and answers questions about the one being played. Load and LoadAsync queue a
 * request, AdvanceLoad moves the front one along by a stage per call, and Open makes the exchange:
 * it copies the scene's template, turns the copy's children into roots and then wakes them.
 * SceneLoad::progress is the stage itself, shared between the caller and AdvanceLoad.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <deque>
#include <map>

#include "engine/base/Residency.h"
#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/resources/ProjectSettings.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9f;

struct PendingLoad {
    std::string path;
    std::shared_ptr<SceneLoad> state;
};

std::deque<PendingLoad> pendingLoads;
std::map<int, std::string> substitutes;
std::string currentName;
int currentIndex = -1;

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
// "scenes/Town" gives "Town".
std::string FileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string PathOf(int index) {
    const auto substitute = substitutes.find(index);
    return substitute != substitutes.end() ? substitute->second : ProjectSettings::Get().scenes.at(index);
}

int IndexOfPath(std::string_view path) {
    for (int index = 0; index < std::ssize(ProjectSettings::Get().scenes); ++index) {
        // Compares with the substituted path, so a variant opened in place of scene 2 still
        // reports index 2.
        if (PathOf(index) == path) return index;
    }
    return -1;
}

/// One frame lets the caller's loading screen appear, the next reads the files, and a later one swaps the scenes.
void AdvanceLoad() {
    if (pendingLoads.empty()) return;
    // A copy, since the queue entry is popped before Open, whose hooks may queue further loads.
    const PendingLoad load = pendingLoads.front();
    if (load.state->progress == 0) {
        load.state->progress = 0.1f;
    } else if (load.state->progress < kReadyProgress) {
        TemplateLoader::LoadScene(load.path);
        load.state->progress = kReadyProgress;
    } else if (load.state->allowActivation) {
        pendingLoads.pop_front();
        Scenes::Open(load.path);
        load.state->progress = 1;
        load.state->isDone = true;
    }
}

const FrameSystem kLoading(Phase::Begin, AdvanceLoad, 1000);
const FrameSystem kReset(Phase::Reset, [] {
    pendingLoads.clear();
    substitutes.clear();
    currentName.clear();
    currentIndex = -1;
});

}  // namespace

Wait SceneLoad::Finished() {
    // Holding the load keeps it alive for the wait, even if the caller drops its pointer.
    return Until([load = shared_from_this()] { return load->isDone; });
}

// Starting at the ready stage skips the first two, so the next AdvanceLoad opens the scene, unless
// another load is ahead of it in the queue.
void Scenes::Load(int index) { LoadAsync(index)->progress = kReadyProgress; }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    pendingLoads.push_back({PathOf(index), std::make_shared<SceneLoad>()});
    return pendingLoads.back().state;
}

void Scenes::Open(std::string_view path) {
    const Ref<Template> scene = TemplateLoader::LoadScene(path);
    // Checked before anything is destroyed, so a missing file leaves the current scene in place.
    if (!scene) return Faults::Report(fmt::format("the scene \"{}\" is missing", path));

    SceneTree::DestroyScene(false);
    Clock::ResetNamed();
    Time::sceneStart = Time::now;
    currentIndex = IndexOfPath(path);
    currentName = FileName(currentIndex < 0 ? path : ProjectSettings::Get().scenes[currentIndex]);

    SceneTree::CopyMap copies;
    Node& holder = SceneTree::Copy(*scene, nullptr, false, copies);
    std::vector<Node*> roots;
    for (const Ref<Node>& root : holder.Children()) {
        SceneTree::Move(*root, nullptr);
        roots.push_back(root.Pointer());
    }
    // The holder goes after its children have moved out, or they would be destroyed with it.
    holder.DestroyNow();
    SceneTree::Refresh(roots);
    // The scene that went leaves holes in the heap, and loading touched code and tables that play may not use.
    Residency::Release();
}

void Scenes::Substitute(int index, std::string_view path) { substitutes[index] = path; }

int Scenes::CurrentIndex() { return currentIndex; }

const std::string& Scenes::CurrentName() { return currentName; }

int Scenes::IndexOf(std::string_view name) {
    const auto& paths = ProjectSettings::Get().scenes;
    const auto found = std::ranges::find(paths, name, FileName);
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

std::vector<Ref<Node>> Scenes::Roots() {
    std::vector<Ref<Node>> roots;
    for (const auto& root : SceneTree::Roots()) roots.emplace_back(root.get());
    return roots;
}

int Scenes::NodeCount() { return SceneTree::NodeCount(); }

std::vector<ObjectId> detail::SceneQuery::Run(Inactive inactive, bool firstOnly) {
    constexpr std::int8_t kUnknown = -1;
    const auto& classes = SceneTree::Instances();
    // Verdicts outlive the call and are settled once per class, from its first component, as a
    // list holds one class. A class with an empty list stays unknown until it has an instance to
    // test.
    verdicts.resize(classes.size(), kUnknown);
    std::vector<ObjectId> found;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (!verdicts[i] || classes[i].empty()) continue;
        if (verdicts[i] == kUnknown && !(verdicts[i] = matches(*classes[i].front()))) continue;
        for (const Component* component : classes[i]) {
            if (inactive == Inactive::Skip && !component->node->IsActive()) continue;
            found.push_back(component->Id());
            if (firstOnly) return found;
        }
    }
    return found;
}

}  // namespace engine
