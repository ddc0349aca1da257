#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A scene that is loading over several frames. `co_await load->Finished()` waits for it.
struct SceneLoad : std::enable_shared_from_this<SceneLoad> {
    float progress = 0;  ///< stays at 0.9 while the activation is held back
    bool allowActivation = true;
    bool isDone = false;

    Wait Finished();
};

/// The scenes that content/Project.settings lists, and the nodes now alive.
class Scenes {
public:
    /// Replaces the scene at the start of the next frame.
    static void Load(int index);
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    /// Replaces the scene at once by the file `path` + ".scene". For start-up, tests and tools.
    static void Open(std::string_view path);
    /// Lets an index stand for another file, so that a test can play a variant of a scene.
    static void Substitute(int index, std::string_view path);

    /// -1 when the scene has no index.
    static int CurrentIndex();
    static const std::string& CurrentName();
    static int IndexOf(std::string_view name);

    static std::vector<Ref<Node>> Roots();
    /// Nodes in the scene, active or not.
    static int NodeCount();
};

namespace detail {
/// Remembers which classes derive from the one searched for.
struct SceneQuery {
    bool (*matches)(const Object&);
    std::vector<std::int8_t> verdicts;

    std::vector<ObjectId> Run(Inactive inactive, bool firstOnly);
};
template <class T>
inline SceneQuery sceneQuery{[](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
}  // namespace detail

/// The components of class T on active nodes, found without walking the scene.
template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (ObjectId id : detail::sceneQuery<T>.Run(inactive, false)) found.push_back(Ref<T>::FromId(id));
    return found;
}

template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    const std::vector<ObjectId> found = detail::sceneQuery<T>.Run(inactive, true);
    return found.empty() ? Ref<T>{} : Ref<T>::FromId(found.front());
}

/// The scene's one T: remembered once found, and looked for again after it was destroyed.
template <class T>
Ref<T> SceneSingleton() {
    static Ref<T> instance;
    if (!instance) instance = FindInScene<T>();
    return instance;
}

}  // namespace engine
