/*
 * Resolves a file's `extends` chain into one element tree. The base is loaded and resolved first,
 * its start state is settled, and the extending file is then laid over it, so that the extending
 * file has the last word at each step.
 */
#include "engine/animation/ChartXml.h"

#include <algorithm>

namespace engine {
namespace {

// Stops a file that extends itself, directly or in a circle, from recursing without end.
constexpr int kLongestChain = 16;

using Names = std::initializer_list<std::string_view>;

bool IsAmong(std::string_view name, Names names) { return std::ranges::find(names, name) != names.end(); }

// Matches on both the tag and `name`; an element without a name, such as a To, matches nothing and
// is added as a new child.
XmlElement* NamesakeOf(const XmlElement& element, std::vector<XmlElement>& candidates) {
    const std::string* name = element.Find("name");
    for (XmlElement& candidate : candidates) {
        const std::string* other = candidate.Find("name");
        if (name && other && *name == *other && candidate.name == element.name) return &candidate;
    }
    return nullptr;
}

void LayOver(XmlElement& base, const XmlElement& top, Names lists) {
    base.file = top.file;
    base.line = top.line;
    for (const XmlElement::Attribute& attribute : top.attributes) {
        const auto old = std::ranges::find(base.attributes, attribute.name, &XmlElement::Attribute::name);
        if (old == base.attributes.end()) {
            base.attributes.push_back(attribute);
        } else {
            // "a=1" and "b=2" become "a=1,b=2", with the base's entries first.
            old->value = IsAmong(attribute.name, lists) ? old->value + ',' + attribute.value : attribute.value;
        }
    }
    // Kept apart until the loop ends, so that a child cannot match one just added, and the new
    // children keep their order in front of the base's.
    std::vector<XmlElement> added;
    for (const XmlElement& child : top.children) {
        XmlElement* const old = NamesakeOf(child, base.children);
        if (!old) {
            added.push_back(child);
        } else if (child.Get("replace", false)) {
            *old = child;
        } else {
            // Below the root there are no lists, so an attribute given there replaces the base's.
            LayOver(*old, child, {});
        }
    }
    base.children.insert(base.children.begin(), added.begin(), added.end());
}

/// The first state is the start, unless one is named; this settles it before other states are put in front.
void NameStart(XmlElement& root) {
    const auto first = std::ranges::find(root.children, "State", &XmlElement::name);
    if (!root.Find("start") && first != root.children.end()) root.attributes.push_back({"start", first->Require("name")});
}

XmlElement Resolve(const XmlElement& root, std::string_view extension, Names lists, int depth) {
    const std::string* path = root.Find("extends");
    if (!path) return root;
    if (depth > kLongestChain) root.Fail("the file extends itself");
    const std::optional<XmlElement> file = XmlElement::Load(*path, extension);
    if (!file) root.Fail("there is no " + *path + std::string(extension));
    XmlElement base = Resolve(*file, extension, lists, depth + 1);
    NameStart(base);
    LayOver(base, root, lists);
    return base;
}

}  // namespace

void ExpectAttributes(const XmlElement& element, Names known) {
    for (const XmlElement::Attribute& attribute : element.attributes) {
        if (!IsAmong(attribute.name, known)) element.Fail(element.name + " has no attribute " + attribute.name);
    }
}

XmlElement WithBase(const XmlElement& root, std::string_view extension, Names lists) {
    return Resolve(root, extension, lists, 0);
}

}  // namespace engine
