/*
 * Turns the XML of a template or scene into a tree of nodes in two passes. BuildTree creates nodes
 * and components and applies node attributes at once, but queues the reading of component fields
 * in fieldSteps; ReadFields then runs that queue, when the whole tree exists and references can be
 * resolved. Between the two, the root stands in `unfinished`, and NewNode refuses to copy it. What
 * an Expose element offers is kept in `exposedFields`, which all loaders share, so that a file
 * that extends the template can set those fields as plain attributes.
 */
#include "engine/scene/TemplateLoader.h"

#include <fmt/core.h>

#include <unordered_set>

#include "engine/scene/NodeReferences.h"
#include "engine/scene/SceneTree.h"

namespace engine {
namespace {

constexpr std::string_view kComponentDirectives[] = {"add", "remove"};
// NewNode and ApplyChild read these, so Apply passes over them; otherwise they would fail as
// unknown attributes.
constexpr std::string_view kNodeDirectives[] = {"name", "extends", "remove"};

/// A field that a template offers as an attribute of one of its nodes.
struct ExposedField {
    // Not unique within a node: an attribute is handed to each entry of its name.
    std::string name;
    Ref<Object> target;
    // A field of the target's class or, where the target is a node, the name of an attribute of
    // that node.
    std::string field;
};

/// By the key of the offering node's id.
std::unordered_map<std::uint64_t, std::vector<ExposedField>> exposedFields;
/// Templates whose fields are not yet read, and which therefore cannot be copied.
std::unordered_set<Ref<Template>> unfinished;

void CopyExposedFields(const SceneTree::CopyMap& copies) {
    for (const auto& [original, copy] : copies) {
        const auto found = exposedFields.find(original);
        if (found == exposedFields.end()) continue;
        // A copy, so that the base keeps entries that point into its own tree while these are
        // turned to the counterparts in the new one.
        std::vector<ExposedField> fields = found->second;
        for (ExposedField& field : fields) field.target = Ref<Object>::FromId(SceneTree::Counterpart(copies, field.target.Id()));
        exposedFields[copy.Key()] = std::move(fields);
    }
}

/// Descendants that were given a layer of their own keep it.
void ChangeLayer(Node& node, int layer) {
    for (const auto& child : node.ChildList()) {
        // The recursion stops at a child on another layer, so the nodes below that child stay as
        // they are too, even those on the old layer.
        if (child->Layer() == node.Layer()) ChangeLayer(*child, layer);
    }
    // Comes last because the loop compares the children with the old layer. Going from 0 to 3 with
    // children on 0 and 5, the first becomes 3 and the second stays on 5.
    node.SetLayer(layer);
}

/// Panels give positions in two numbers.
Vec3 ReadPosition(const XmlElement& element) {
    return Words(element.Require("position")).size() == 2 ? Vec3(element.Get<Vec2>("position")) : element.Get<Vec3>("position");
}

int ReadLayer(const XmlElement& element) {
    const int layer = Layers::Index(element.Require("layer"));
    if (layer < 0) element.Fail("layer: expected a layer of Project.settings");
    return layer;
}

using NodeSetter = void (*)(Node&, const XmlElement&);

const StringMap<NodeSetter>& NodeSetters() {
    static const StringMap<NodeSetter> setters{
        {"tag", [](Node& node, const XmlElement& e) { node.SetTag(e.Require("tag")); }},
        {"layer", [](Node& node, const XmlElement& e) { ChangeLayer(node, ReadLayer(e)); }},
        {"active", [](Node& node, const XmlElement& e) { node.SetActive(e.Get<bool>("active")); }},
        {"position", [](Node& node, const XmlElement& e) { node.SetLocalPosition(ReadPosition(e)); }},
        {"rotation", [](Node& node, const XmlElement& e) { node.SetLocalRotation(e.Get<Quat>("rotation")); }},
        {"scale", [](Node& node, const XmlElement& e) { node.SetLocalScale(e.Get<Vec3>("scale")); }},
        {"index", [](Node& node, const XmlElement& e) { node.SetSiblingIndex(e.Get<int>("index")); }},
    };
    return setters;
}

/// An element at the same place in the file that holds only `attribute`.
XmlElement Alone(const XmlElement& place, const XmlElement::Attribute& attribute) {
    return {.name = place.name, .attributes = {attribute}, .file = place.file, .line = place.line};
}

// Hands a failed lookup to the element's own Fail, so the fault belongs to the element that holds
// the reference. Nothing is returned after the catch, so this relies on Fail not returning. The
// predicate accepts every object; callers narrow the result themselves.
Ref<Object> ResolveAt(const XmlElement& element, NodeReferences references, std::string_view reference) {
    try {
        return references.Resolve(reference, [](const Object&) { return true; });
    } catch (const ContentError& error) {
        element.Fail(error.what());
    }
}

/// Removes and returns the first entry that `matches`.
template <class T, class Predicate>
Ref<T> Claim(std::vector<Ref<T>>& entries, const Predicate& matches) {
    // A claimed entry becomes null and is skipped from then on. With two inherited children called
    // "Lamp", the first two elements of that name take one each, and a third gets null and makes a
    // new node.
    const auto found = std::ranges::find_if(entries, [&](const Ref<T>& entry) { return entry && matches(*entry); });
    return found == entries.end() ? nullptr : std::exchange(*found, nullptr);
}

}  // namespace

Ref<Template> TemplateLoader::BuildTree(const XmlElement& document, std::string_view name) {
    root = &NewNode(document, name, nullptr);
    // Must precede Apply and last until the fields are read: a copy taken earlier would lack the
    // values still waiting in fieldSteps.
    unfinished.insert(root);
    Apply(document, *root);
    return root;
}

void TemplateLoader::ReadFields() {
    // Steps run in the order they were queued, a node's attributes before its child elements.
    // Where both set the same field, the element's value is therefore the one that stays.
    for (const auto& step : fieldSteps) Guarded("", step);
    unfinished.erase(root);
}

Node& TemplateLoader::NewNode(const XmlElement& element, std::string_view name, Node* parent) {
    Node* node = nullptr;
    if (const std::string* path = element.Find("extends")) {
        const Ref<Template> base = element.name == "Scene" ? LoadScene(*path) : Templates::Load(*path);
        if (!base) element.Fail(fmt::format("extends: \"{}\" was not found", *path));
        if (unfinished.contains(base)) element.Fail(fmt::format("extends: \"{}\" itself refers to this file", *path));
        SceneTree::CopyMap copies;
        // The map of originals to copies is what lets CopyExposedFields find the new targets.
        node = &SceneTree::Copy(*base, parent, true, copies);
        node->SetName(name);
        CopyExposedFields(copies);
    } else {
        node = &SceneTree::NewNode(name, parent, true);
    }
    // Layer 0 counts as "none given", so the node takes its parent's. Under a parent on 4, a base
    // on 0 moves to 4 with its descendants on 0, while one on 2 stays. A "layer" attribute still
    // wins, because Apply runs later.
    if (parent && node->Layer() == 0) ChangeLayer(*node, parent->Layer());
    return *node;
}

void TemplateLoader::Apply(const XmlElement& element, Node& node) {
    for (const XmlElement::Attribute& attribute : element.attributes) {
        if (std::ranges::count(kNodeDirectives, attribute.name) > 0) continue;
        Guarded("", [&] { ApplyAttribute(element, node, attribute, &node); });
    }
    // Taken before any child element is applied, so that elements can claim what came from the
    // base but not what this file has just added. Two new nodes may thus share a name.
    Inherited inherited{node.Children(), node.GetAll<Component>()};
    for (const XmlElement& child : element.children) {
        if (child.name == "Expose") continue;
        Guarded("", [&] { child.name == "Node" ? ApplyChild(child, node, inherited) : ApplyComponent(child, node, inherited); });
    }
    // Expose waits until the other children are done, so it may name nodes and components written
    // below it in the file.
    for (const XmlElement& child : element.children) {
        if (child.name == "Expose") Guarded("", [&] { Expose(child, node); });
    }
}

void TemplateLoader::ApplyChild(const XmlElement& element, Node& parent, Inherited& inherited) {
    const std::string* base = element.Find("extends");
    // Without a name, "props/Lamp" gives "Lamp". A path with no slash is used whole, since npos +
    // 1 is 0.
    const std::string name = base && !element.Find("name") ? base->substr(base->rfind('/') + 1) : element.Require("name");
    // A name with '#' in front or a '/' inside is a reference and may lead to a deeper node; a
    // plain name looks just at the inherited direct children.
    Ref<Node> node = name.starts_with('#') || Contains(name, "/")
                         ? ResolveAt(element, {&parent, root}, name).As<Node>()
                         : Claim(inherited.children, [&](const Node& child) { return child.Name() == name; });

    if (element.Get<bool>("remove")) {
        if (!node) element.Fail(fmt::format("there is no node {} to remove", name));
        return node->DestroyNow();
    }
    if (!node) {
        node = &NewNode(element, name, &parent);
    } else if (base) {
        // An "extends" on an existing node swaps it for a copy of another template. Name, parent
        // and index are read from the old node, so it is destroyed last; if the base cannot be
        // loaded, it stays. The parent is asked of the node because a reference may have led below
        // `parent`.
        Node& replacement = NewNode(element, node->Name(), node->Parent().Pointer());
        replacement.SetSiblingIndex(node->SiblingIndex());
        std::exchange(node, &replacement)->DestroyNow();
    }
    Apply(element, *node);
}

void TemplateLoader::ApplyComponent(const XmlElement& element, Node& node, Inherited& inherited) {
    const TypeInfo* type = TypeInfo::Find(element.name);
    if (!type || !type->create) element.Fail(fmt::format("expected Node or a registered component, found {}", element.name));

    Ref<Component> component;
    // With "add" nothing is claimed, so the node gets a further component even if it inherited one
    // of this class.
    if (!element.Get<bool>("add")) {
        // The class has to match exactly; an inherited component of a derived class is not taken.
        component = Claim(inherited.components, [&](const Component& old) { return &old.GetType() == type; });
    }
    if (element.Get<bool>("remove")) {
        if (!component) element.Fail(fmt::format("there is no {} to remove", element.name));
        return component->DestroyComponentNow();
    }
    if (!component) component = node.Add(*type);

    fieldSteps.push_back([this, &element, component] {
        // Tested when the step runs, not when it is queued, since a later element may have removed
        // the component in between.
        if (!component) return;
        NodeReferences references(component->node, root);
        ReadXmlFields(element, component->GetType(), component.Target(), {.ignored = kComponentDirectives, .context = &references});
    });
}

// Follows an attribute to what it sets. If an exposed target is itself a node, the value goes on
// to it under the exposed field's name, through as many levels as there are. `origin` stays the
// node on which the attribute was written, so references in the value are resolved from there.
void TemplateLoader::ApplyAttribute(const XmlElement& element, Node& node, const XmlElement::Attribute& attribute, Ref<Node> origin) {
    // The attributes built into nodes come first; an exposed field named "scale" would not be
    // reached.
    if (const auto setter = NodeSetters().find(attribute.name); setter != NodeSetters().end()) {
        return setter->second(node, Alone(element, attribute));
    }

    bool isKnown = false;
    for (const ExposedField& exposed : exposedFields[node.Id().Key()]) {
        // An entry whose target is gone does not count. If no entry is left, the attribute fails
        // as unknown.
        if (exposed.name != attribute.name || !exposed.target) continue;
        isKnown = true;
        const XmlElement::Attribute forwarded{exposed.field, attribute.value};
        if (const Ref<Node> inner = exposed.target.As<Node>()) {
            ApplyAttribute(element, *inner, forwarded, origin);
            continue;
        }
        // The one-attribute element is made here and captured by value, because it would be gone
        // by the time ReadFields runs the step.
        fieldSteps.push_back([this, origin, target = exposed.target, alone = Alone(element, forwarded)] {
            NodeReferences references(origin, root);
            if (target) ReadXmlFields(alone, TypeInfo::Of(*target), target.Target(), {.context = &references});
        });
    }
    if (!isKnown) element.Fail(fmt::format("{} is neither an attribute of nodes nor exposed by this one", attribute.name));
}

void TemplateLoader::Expose(const XmlElement& element, Node& node) {
    for (const std::string& field : Words(element.Require("field"), ",")) {
        // Splits at the last dot: "Arm/Lamp:Light.range" gives the owner "Arm/Lamp:Light" and the
        // field "range". An owner without a colon, as in "Light.range", is looked up on this node
        // as ".:Light".
        const std::size_t dot = field.rfind('.');
        if (dot == field.npos) element.Fail(fmt::format("expected [path:]Class.field, found \"{}\"", field));
        const std::string owner = field.substr(0, dot);
        const Ref<Object> target = ResolveAt(element, {&node, root}, Contains(owner, ":") ? owner : ".:" + owner);
        exposedFields[node.Id().Key()].push_back({element.Require("name"), target, field.substr(dot + 1)});
    }
}

}  // namespace engine
