#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// How the engine's systems reach the hooks of a node's components. Nothing reaches an inactive node, except that it
/// became invisible; an exception becomes a fault.
class Hooks {
public:
    static void TriggerEntered(Node& node, Ref<Collider> other);
    static void TriggerExited(Node& node, Ref<Collider> other);
    static void ControllerHit(Node& node, const engine::ControllerHit& hit);
    static void VisibilityChanged(Node& node, bool visible);
    static void PointerPressed(Node& node);

    /// These go to the whole scene.
    static void DrawImmediate();
    static void ApplicationPaused(bool paused);
    static void ApplicationQuit();

    /// See Node::WatchPose. The watcher may only take note: the tree is being walked.
    static void SetPoseWatcher(void (*watcher)(Node&));
};

}  // namespace engine
