#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

/// An element of a parsed XML document. Mistakes are ContentErrors that name the file and the line.
struct XmlElement {
    struct Attribute {
        std::string name, value;
    };

    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Parses a document and returns its root. One with "!DOCTYPE" is refused.
    static XmlElement Parse(std::string_view document, std::string_view fileName);
    /// Parses the asset `path` + `extension`, if there is one.
    static std::optional<XmlElement> Load(std::string_view path, std::string_view extension);

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    /// The attribute as any type that a field can have, references aside.
    template <class T>
    T Get(std::string_view attribute, T fallback = {}) const {
        ReadAttribute(attribute, ValueTypeOf<T>(), &fallback);
        return fallback;
    }
    [[noreturn]] void Fail(std::string_view message) const;

    void ReadAttribute(std::string_view attribute, const ValueType& type, void* value) const;
};

struct XmlReadOptions {
    bool skipUnknown = false;  ///< for documents from outside, which may have more columns than we know
    std::span<const std::string_view> ignored;  ///< attributes of the top element that the caller reads itself
    ReadContext* context = nullptr;             ///< without one, references can only name templates ("@Path")
};

/// Reads an element into a value. A record's fields are attributes or child elements; a list's items are child
/// elements of any name, or one text with commas; what the element does not mention keeps its value.
void ReadXml(const XmlElement& element, const ValueType& type, void* value, const XmlReadOptions& options = {});
void ReadXmlFields(const XmlElement& element, const TypeInfo& type, void* owner, const XmlReadOptions& options = {});
/// Reads one text as an attribute is read.
void ReadText(std::string_view text, const ValueType& type, void* value, ReadContext* context = nullptr);
/// A document with one element per field; list items are named after their record, or "int", "float", "string".
std::string WriteXml(std::string_view rootName, const ValueType& type, const void* value);

/// Reads a record, or a table as a std::vector of rows.
template <class T>
T FromXml(const XmlElement& element, const XmlReadOptions& options = {}) {
    T value{};
    ReadXml(element, ValueTypeOf<T>(), &value, options);
    return value;
}

template <class T>
std::string ToXml(std::string_view rootName, const T& value) {
    return WriteXml(rootName, ValueTypeOf<T>(), &value);
}

}  // namespace engine
