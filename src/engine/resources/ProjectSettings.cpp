/*
 * Reads the project's settings from XML at the first call of Get() and hands out that one object
 * from then on, with the Describe functions naming the fields to fill.
 */
#include "engine/resources/ProjectSettings.h"

#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"

namespace engine {

void ProjectSettings::NamedClock::Describe(Type<NamedClock>& type) {
    type.Field("name", &NamedClock::name).Field("parent", &NamedClock::parent);
}

void ProjectSettings::Describe(Type<ProjectSettings>& type) {
    type.Field("scenes", &ProjectSettings::scenes)
        .Field("layers", &ProjectSettings::layers)
        .Field("icon", &ProjectSettings::icon)
        .Field("clocks", &ProjectSettings::clocks);
}

const ProjectSettings& ProjectSettings::Get() {
    // Later edits to the file go unseen once this has succeeded. If the lambda throws, the static
    // stays uninitialized and the next call tries again.
    static const ProjectSettings settings = [] {
        const std::optional<XmlElement> root = XmlElement::Load("Project", ".settings");
        if (!root) throw ContentError("content/Project.settings is missing");
        return FromXml<ProjectSettings>(*root);
    }();
    return settings;
}

}  // namespace engine
