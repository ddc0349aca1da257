/*
 * Turns XML text into values described by a ValueType, and such values back into XML. Parse lets
 * pugixml build a tree, which Converter copies into XmlElements that own their strings. ReadXml
 * and ReadXmlFields then call each other down the elements and the type together, until ReadText
 * hands a text to the type itself. WriteElement goes the other way and follows the type to build a
 * pugixml tree. Bad texts and unknown names end in XmlElement::Fail, which puts the file and line
 * in front of the message.
 */
#include "engine/reflect/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/resources/Assets.h"
#include "engine/scene/NodeReferences.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;

/// Turns pugixml's tree into ours, in which every element knows its line.
class Converter {
public:
    Converter(std::string_view document, std::string_view fileName) : file(std::make_shared<std::string>(fileName)) {
        for (std::size_t at = document.find('\n'); at != document.npos; at = document.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    int LineAt(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1;
    }

    XmlElement Convert(pugi::xml_node source, int depth) const {
        // The text is the first run of text directly inside the element; what follows a child
        // element is not picked up. The file name is shared, so elements can outlive the converter
        // without a copy each.
        XmlElement element{.name = source.name(), .text = source.text().get(), .file = file};
        element.line = LineAt(source.offset_debug());
        // The root has depth 0, so 101 levels pass and the next one fails, which bounds the
        // recursion below. The line must be set before this, because Fail reports it.
        if (depth > kDeepestNesting) element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : source.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

private:
    std::shared_ptr<const std::string> file;
    std::vector<std::ptrdiff_t> lineEnds;
};

// ReadText does not know where its text came from, so the field's name and the element's place are
// added here. No caller wraps this in another catch, so a message gets its place once.
void ReadTextOf(const XmlElement& element, std::string_view name, std::string_view text, const ValueType& type, void* value, ReadContext* context) {
    try {
        ReadText(text, type, value, context);
    } catch (const ContentError& error) {
        element.Fail(fmt::format("{}: {}", name, error.what()));
    }
}

[[noreturn]] void FailUnknownField(const XmlElement& element, const TypeInfo& type, std::string_view name) {
    std::vector<std::string> known;
    for (const FieldInfo& field : type.fields) known.emplace_back(field.name);
    element.Fail(fmt::format("{} has no field {}; expected one of {}", type.name, name, Join(known, ", ")));
}

std::string ItemName(const ValueType& type) {
    // Wrappers are peeled off first, so a list of wrapped records is named after the record.
    if (type.InnerType()) return ItemName(*type.InnerType());
    if (type.Record()) return type.Record()->name;
    if (type.CppType() == typeid(int)) return "int";
    if (type.CppType() == typeid(float)) return "float";
    return type.CppType() == typeid(std::string) ? "string" : "item";
}

/// The value is only read; ValueType has one set of accessors for both directions.
void WriteElement(pugi::xml_node parent, std::string_view name, const ValueType& type, void* value) {
    if (type.InnerType()) {
        // When Open yields nothing, no element is written at all, not even an empty one.
        if (void* inner = type.Open(value, false)) WriteElement(parent, name, *type.InnerType(), inner);
        return;
    }
    pugi::xml_node element = parent.append_child(std::string(name).c_str());
    if (const TypeInfo* record = type.Record()) {
        for (const FieldInfo& field : record->fields) WriteElement(element, field.name, *field.type, field.In(value));
    } else if (const ValueType* item = type.ItemType()) {
        for (std::size_t i = 0; i < type.Count(value); ++i) WriteElement(element, ItemName(*item), *item, type.Item(value, i));
    } else {
        element.text().set(type.Write(value).c_str());
    }
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document, std::string_view fileName) {
    if (Contains(document, "!DOCTYPE")) throw ContentError(fmt::format("{}: \"!DOCTYPE\" is not allowed", fileName));
    // Made before parsing, because a syntax error also needs its table of line ends.
    const Converter converter(document, fileName);
    pugi::xml_document parsed;
    // With the encoding fixed to UTF-8 the text is not converted, so pugixml's offsets count the
    // same bytes as the converter's table.
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, converter.LineAt(result.offset), result.description()));
    }
    return converter.Convert(parsed.document_element(), 0);
}

std::optional<XmlElement> XmlElement::Load(std::string_view path, std::string_view extension) {
    const std::optional<std::string> document = Assets::Read(path, {extension});
    // A missing asset is an ordinary answer, whereas one that exists but is malformed throws from
    // Parse.
    if (!document) return std::nullopt;
    return Parse(*document, std::string(path).append(extension));
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    // If an attribute occurs twice, the first one counts. The returned pointer lasts only as long
    // as the attributes are left unchanged.
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Require(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail(fmt::format("expected the attribute {} on <{}>", attribute, name));
    return *value;
}

void XmlElement::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "", line, message));
}

void XmlElement::ReadAttribute(std::string_view attribute, const ValueType& type, void* value) const {
    // An absent attribute leaves the value untouched, which is how Get comes to return its
    // fallback.
    if (const std::string* found = Find(attribute)) ReadTextOf(*this, attribute, *found, type, value, nullptr);
}

void ReadText(std::string_view text, const ValueType& type, void* value, ReadContext* context) {
    if (type.InnerType()) return ReadText(text, *type.InnerType(), type.Open(value, true), context);
    NodeReferences templatesOnly(nullptr, nullptr);
    type.Read(value, text, context ? *context : templatesOnly);
}

void ReadXml(const XmlElement& element, const ValueType& type, void* value, const XmlReadOptions& options) {
    if (type.InnerType()) return ReadXml(element, *type.InnerType(), type.Open(value, true), options);
    // A record is read by its fields only while its element has no text; otherwise the text goes
    // to the type as a whole, as for a plain value.
    if (type.Record() && element.text.empty()) return ReadXmlFields(element, *type.Record(), value, options);
    if (element.children.empty()) return ReadTextOf(element, element.name, element.text, type, value, options.context);

    if (const ValueType* item = type.ItemType()) {
        type.Resize(value, element.children.size());
        // A type may keep a count of its own after Resize. Without this check the loop would ask
        // for items that do not exist.
        if (type.Count(value) != element.children.size()) element.Fail(fmt::format("expected {} items", type.Count(value)));
        for (std::size_t i = 0; i < element.children.size(); ++i) {
            // The ignored names are for the top element alone, so they are emptied here, while the
            // other options are passed down.
            ReadXml(element.children[i], *item, type.Item(value, i), {options.skipUnknown, {}, options.context});
        }
        return;
    }

    // A vector or colour with an element for each number.
    std::string numbers;
    // Children reading 1, 0 and 0 become "1 0 0 ", in document order; their names are not looked
    // at.
    for (const XmlElement& child : element.children) numbers += child.text + " ";
    ReadTextOf(element, element.name, numbers, type, value, options.context);
}

void ReadXmlFields(const XmlElement& element, const TypeInfo& type, void* owner, const XmlReadOptions& options) {
    // Attributes go before child elements, so where both name the same field, the child is read
    // last.
    for (const auto& [name, text] : element.attributes) {
        if (name.starts_with("xmlns") || std::ranges::find(options.ignored, name) != options.ignored.end()) continue;
        if (const FieldInfo* field = type.FindField(name)) {
            ReadTextOf(element, name, text, *field->type, field->In(owner), options.context);
        } else if (!options.skipUnknown) {
            FailUnknownField(element, type, name);
        }
    }
    for (const XmlElement& child : element.children) {
        if (const FieldInfo* field = type.FindField(child.name)) {
            ReadXml(child, *field->type, field->In(owner), {options.skipUnknown, {}, options.context});
        } else if (!options.skipUnknown) {
            // Fails on the child and not on its parent, so that the message gives the line of the
            // unknown name.
            FailUnknownField(child, type, child.name);
        }
    }
}

std::string WriteXml(std::string_view rootName, const ValueType& type, const void* value) {
    struct Writer : pugi::xml_writer {
        // pugixml hands over its output in pieces, so each one is appended.
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    pugi::xml_document document;
    WriteElement(document, rootName, type, const_cast<void*>(value));
    document.save(writer, "  ");
    return writer.text;
}

}  // namespace engine
