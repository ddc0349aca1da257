/*
 * Fills two caches, one of templates and one of scenes, through TemplateLoader for XML and through
 * a registered `fill` function for other formats. An entry is put in its cache before loading
 * starts, so a nested request for the same path gets none instead of recursing. An XML entry
 * receives its template once the nodes exist but before the fields are read. Parse and CreateEmpty
 * bypass the caches, and Instantiate copies a tree, places it and then refreshes it.
 */
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include <set>

#include "engine/scene/SceneTree.h"
#include "engine/scene/TemplateLoader.h"

namespace engine {
namespace {

struct Format {
    std::string extension;
    void (*fill)(Template&, std::string_view, const std::filesystem::path&);
};

std::vector<Format>& Formats() {
    // Static inside the function because TemplateFormat constants of other .cpp files may register
    // before this file's own globals are constructed.
    static std::vector<Format> formats;
    return formats;
}

/// An entry is none while its tree is being built, which ends a circle of "extends", and for a file that is broken
/// or holds something else.
StringMap<Ref<Template>> loadedTemplates;
StringMap<Ref<Template>> loadedScenes;

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// `entry` refers into a cache to which nested loads add further entries, so StringMap has to keep
// its elements in place.
void LoadDocument(Ref<Template>& entry, std::string_view path, std::string_view extension, std::string_view rootName) {
    Guarded("", [&] {
        // Has to outlive ReadFields, as the queued steps refer to its elements.
        const std::optional<XmlElement> document = XmlElement::Load(path, extension);
        if (!document || document->name != rootName) return;
        TemplateLoader loader;
        // Assigned before ReadFields so that a field leading back to this path finds the template
        // rather than none.
        entry = loader.BuildTree(*document, FileName(path));
        loader.ReadFields();
    });
}

Ref<Node> CopyOf(const Node& original, Ref<Node> parent, const std::function<void(Node&)>& place) {
    // Discarded afterwards: exposed fields are carried over between templates, not to instances.
    SceneTree::CopyMap copies;
    Node& copy = SceneTree::Copy(original, parent.Pointer(), false, copies);
    const Ref<Node> result = &copy;
    copy.SetName(original.Name() + "(Clone)");
    // Placed before Refresh, so that whatever Refresh sets off finds the copy in its final pose.
    if (place) place(copy);
    SceneTree::Refresh(copy);
    return result;
}

}  // namespace

TemplateFormat::TemplateFormat(std::string_view extension, void (*fill)(Template&, std::string_view, const std::filesystem::path&)) {
    Formats().push_back({std::string(extension), fill});
}

Ref<Template> Templates::Load(std::string_view path) {
    // Failures are remembered as well: a broken file gives none on later calls without being read
    // again. A path with no file gets no entry and is searched for each time.
    if (const auto found = loadedTemplates.find(path); found != loadedTemplates.end()) return found->second;
    // XML wins over a model of the same path; the other formats are tried in the order they were
    // registered.
    if (Assets::Find(path, {".xml"})) {
        Ref<Template>& entry = loadedTemplates[std::string(path)];
        LoadDocument(entry, path, ".xml", "Node");
        return entry;
    }
    for (const Format& format : Formats()) {
        const auto file = Assets::Find(path, {format.extension});
        if (!file) continue;
        Ref<Template>& entry = loadedTemplates[std::string(path)];
        Guarded(path, [&] {
            const Ref<Template> root = CreateEmpty(FileName(path));
            format.fill(*root, path, *file);
            // Reached only if `fill` did not throw, so a half-built tree is never handed out.
            entry = root;
        });
        return entry;
    }
    return nullptr;
}

Ref<Template> Templates::Require(std::string_view path) {
    const Ref<Template> found = Load(path);
    if (!found) Faults::Report(fmt::format("the template \"{}\" is missing", path));
    return found;
}

std::vector<Ref<Template>> Templates::LoadAll(std::string_view folder) {
    // A set gives sorted paths and drops duplicates, so a path that exists both as XML and as a
    // model appears once.
    std::set<std::string> paths;
    const auto list = [&](std::string_view extension) {
        std::ranges::copy(Assets::List(folder, extension), std::inserter(paths, paths.end()));
    };
    list(".xml");
    for (const Format& format : Formats()) list(format.extension);

    std::vector<Ref<Template>> templates;
    for (const std::string& path : paths) {
        if (const Ref<Template> loaded = Load(path)) templates.push_back(loaded);
    }
    return templates;
}

Ref<Template> Templates::Parse(std::string_view xml, std::string_view name) {
    // Not wrapped in Guarded, unlike the loads by path, so an error in the text itself reaches the
    // caller.
    const XmlElement document = XmlElement::Parse(xml, name);
    TemplateLoader loader;
    const Ref<Template> root = loader.BuildTree(document, document.Get("name", std::string(name)));
    loader.ReadFields();
    return root;
}

Ref<Template> Templates::CreateEmpty(std::string_view name) { return &SceneTree::NewNode(name, nullptr, true); }

Ref<Template> TemplateLoader::LoadScene(std::string_view path) {
    // The path is entered before loading; a scene that extends itself finds this empty entry, and
    // a failed one is not tried again.
    const auto [entry, isNew] = loadedScenes.try_emplace(std::string(path));
    Ref<Template>& scene = entry->second;
    if (isNew) LoadDocument(scene, path, ".scene", "Scene");
    return scene;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) { return CopyOf(*original, parent, {}); }

Ref<Node> Instantiate(Ref<Node> original, Vec3 position, Quat rotation, Ref<Node> parent) {
    return CopyOf(*original, parent, [&](Node& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}  // namespace engine
