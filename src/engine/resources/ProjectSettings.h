#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

/// content/Project.settings: the names that the engine needs before any scene is loaded.
struct ProjectSettings {
    struct NamedClock {
        static void Describe(Type<NamedClock>& type);

        std::string name;
        std::string parent;
    };

    static void Describe(Type<ProjectSettings>& type);
    static const ProjectSettings& Get();

    std::vector<std::string> scenes;
    std::vector<std::string> layers;
    std::vector<NamedClock> clocks;
    std::string icon;  ///< the window's picture, a path like any other
};

}  // namespace engine
