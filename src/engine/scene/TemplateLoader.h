#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Templates.h"

namespace engine {

/// Builds a template from the XML of docs/content.md. A mistake is a fault and costs only the element it is in, so
/// that one check shows them all.
class TemplateLoader {
public:
    /// A scene as a template whose children are the scene's roots. Loaded once.
    static Ref<Template> LoadScene(std::string_view path);

    /// Makes the nodes and components. The document must outlive the loader.
    Ref<Template> BuildTree(const XmlElement& document, std::string_view name);
    /// Sets the fields. It is a step of its own because a field may lead to a template that leads back to this one.
    void ReadFields();

private:
    /// What an element found in place, and may change rather than add to.
    struct Inherited {
        std::vector<Ref<Node>> children;
        std::vector<Ref<Component>> components;
    };

    Node& NewNode(const XmlElement& element, std::string_view name, Node* parent);
    void Apply(const XmlElement& element, Node& node);
    void ApplyChild(const XmlElement& element, Node& parent, Inherited& inherited);
    void ApplyComponent(const XmlElement& element, Node& node, Inherited& inherited);
    void ApplyAttribute(const XmlElement& element, Node& node, const XmlElement::Attribute& attribute, Ref<Node> origin);
    void Expose(const XmlElement& element, Node& node);

    Ref<Template> root;
    std::vector<std::function<void()>> fieldSteps;
};

}  // namespace engine
