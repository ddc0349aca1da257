/*
 * Collects checks and runs them over all content. Constructing a ContentCheck adds it to one of
 * two lists by its signature; RunAll walks the templates, then the scenes, with the node checks,
 * and ends with those that run once.
 */
#include "engine/resources/ContentCheck.h"

#include <vector>

#include "engine/base/Faults.h"
#include "engine/scene/TemplateLoader.h"

namespace engine {
namespace {

template <class Check>
std::vector<Check>& Checks() {
    // A static inside the function exists as soon as it is first asked for, so checks defined as
    // constants in other .cpp files can register in whatever order those files initialize.
    static std::vector<Check> checks;
    return checks;
}

void CheckTree(Node& node) {
    for (const auto& check : Checks<std::function<void(Node&)>>()) Guarded(node.Path(), [&] { check(node); });
    for (const Ref<Node>& child : node.Children()) CheckTree(*child);
}

}  // namespace

ContentCheck::ContentCheck(std::function<void()> check) { Checks<std::function<void()>>().push_back(std::move(check)); }

ContentCheck::ContentCheck(std::function<void(Node&)> check) { Checks<std::function<void(Node&)>>().push_back(std::move(check)); }

void ContentCheck::RunAll() {
    for (const Ref<Template>& root : Templates::LoadAll("")) CheckTree(*root);
    for (const std::string& path : Assets::List("", ".scene")) {
        // A scene that gives null is passed over and the rest still run.
        if (const Ref<Template> scene = TemplateLoader::LoadScene(path)) CheckTree(*scene);
    }
    for (const auto& check : Checks<std::function<void()>>()) Guarded("", check);
}

}  // namespace engine
