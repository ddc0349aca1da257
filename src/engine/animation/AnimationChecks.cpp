// What `lumenar-drive check` verifies of clips and animators.
#include "engine/animation/AnimatorChart.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Faults.h"
#include "engine/reflect/Methods.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ContentCheck.h"

namespace engine {
namespace {

// `where` only labels the report. The method may belong to any class, so passing does not prove
// that the node playing the clip has a component with it.
void CheckEvents(std::span<const ClipEvent> events, const std::string& where) {
    for (const ClipEvent& event : events) {
        if (!AnyClassHasMethod(event.method)) Faults::Report(where + ": no class has the event's method " + event.method);
    }
}

const ContentCheck kClips([] {
    for (const std::string& path : Assets::List("", ".clip")) {
        // A clip that does not load is passed over here, without a report from this check.
        if (const auto clip = Resources::Load<Clip>(path)) CheckEvents(clip->events, path);
    }
    for (const std::string_view extension : {".glb", ".gltf"}) {
        for (const std::string& path : Assets::List("", extension)) {
            // A model file can hold several clips, so the clip's name is added to the path to tell
            // them apart.
            for (const auto& clip : Clip::LoadAll(path)) CheckEvents(clip->events, path + ':' + clip->name);
        }
    }
});

const ContentCheck kAnimators([] {
    for (const std::string& path : Assets::List("", ".animator")) {
        const auto chart = Resources::Load<AnimatorChart>(path);
        if (!chart) continue;
        for (const AnimatorChart::Layer& layer : chart->layers) {
            // States carry their own event lists, apart from those of the clip files.
            for (const AnimatorChart::State& state : layer.states) CheckEvents(state.events, path + ", " + state.name);
        }
    }
});

// Unlike the two checks above, this one is handed a node and looks at the players placed on it.
const ContentCheck kClipPlayers([](Node& node) {
    for (const Ref<ClipPlayer> player : node.GetAll<ClipPlayer>()) {
        player->States();
        // An empty default clip is a valid choice; only a name that leads to no state is reported.
        if (!player->defaultClip.empty() && !player->DefaultState()) {
            Faults::Report(node.Path() + ": there is no clip " + player->defaultClip);
        }
    }
});

}  // namespace
}  // namespace engine
