/*
 * Keeps the table of fields and methods for each registered class and finds it by name or by
 * object. NewTypeInfo creates a table and Publish makes it known to lookups. Inherited entries are
 * added late, when Of first sees an instance of the class, because an instance is needed to
 * recognise the bases. A table got through Find may therefore still lack them.
 */
#include "engine/reflect/Type.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/base/TypeName.h"
#include "engine/reflect/Methods.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

struct ClassEntry {
    TypeInfo* info = nullptr;
    bool hasInherited = false;
};

struct Registry {
    // A deque, because adding at its end leaves earlier tables in place, and the other members
    // hold pointers to them.
    std::deque<TypeInfo> tables;
    std::vector<TypeInfo*> classes;
    std::unordered_map<std::type_index, ClassEntry> byType;
    // Several classes may share a name; this is reported when the name is looked up, not when it
    // is registered.
    StringMap<std::vector<const TypeInfo*>> byName;
};

Registry& TheRegistry() {
    // Never destroyed: tables are in use for as long as any object is.
    static auto& registry = *new Registry;
    return registry;
}

// The pointer leads into the vector and is invalid once that vector grows.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void AddMissing(std::vector<Entry>& entries, const std::vector<Entry>& inherited) {
    for (const Entry& entry : inherited) {
        if (!FindByName(entries, entry.name)) entries.push_back(entry);
    }
}

/// C++ cannot list a class's bases, but an instance can be asked about each registered class.
void Inherit(TypeInfo& info, const Object& instance) {
    std::vector<const TypeInfo*> bases;
    for (const TypeInfo* other : TheRegistry().classes) {
        if (other != &info && other->matches(instance)) bases.push_back(other);
    }
    // The nearer base is the larger one, and its entries hide those of the farther.
    std::ranges::stable_sort(bases, std::greater{}, &TypeInfo::size);
    // A base may or may not have gathered its own inherited entries yet. Both work, as its bases
    // are in this list too and names already present are skipped.
    for (const TypeInfo* base : bases) {
        AddMissing(info.fields, base->fields);
        AddMissing(info.methods, base->methods);
        if (!info.stepOrder) info.stepOrder = base->stepOrder;
    }
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    if (found == TheRegistry().byName.end() || found->second.empty()) return nullptr;
    if (found->second.size() > 1) throw ContentError(fmt::format("two classes are registered as {}", name));
    return found->second.front();
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    ClassEntry& entry = TheRegistry().byType[typeid(object)];
    // An unregistered class gets a table of its own that is not published: it inherits entries,
    // but Find does not know it and it never serves as a base.
    if (!entry.info) entry.info = &detail::NewTypeInfo(typeid(object), 0);
    // The flag makes this happen once, so bases published later are not picked up.
    if (!std::exchange(entry.hasInherited, true)) Inherit(*entry.info, object);
    return *entry.info;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindByName(fields, fieldName); }

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindByName(methods, methodName); }

bool AnyClassHasMethod(std::string_view name) {
    // Inherited methods need no special care, since the base that lists them is itself among the
    // classes.
    return std::ranges::any_of(TheRegistry().classes, [name](const TypeInfo* type) { return type->FindMethod(name); });
}

TypeInfo& detail::NewTypeInfo(const std::type_info& type, std::size_t size) {
    TypeInfo& info = TheRegistry().tables.emplace_back();
    info.name = TypeName(type);
    info.size = size;
    return info;
}

void detail::Publish(const std::type_info& type, TypeInfo& info) {
    Registry& registry = TheRegistry();
    registry.classes.push_back(&info);
    registry.byType[type] = {&info};
    registry.byName[info.name].push_back(&info);
}

// The table must already be published, as the search result is used unchecked. It has to leave the
// list of the old name before the name changes; that list may remain empty, which Find treats as
// unknown.
void detail::Rename(const TypeInfo& info, std::string_view name) {
    Registry& registry = TheRegistry();
    std::erase(registry.byName[info.name], &info);
    (*std::ranges::find(registry.classes, &info))->name = name;
    registry.byName[info.name].push_back(&info);
}

void detail::ThrowBadArgument(std::string_view method) {
    throw std::invalid_argument(fmt::format("the argument does not fit {}", method));
}

}  // namespace engine
