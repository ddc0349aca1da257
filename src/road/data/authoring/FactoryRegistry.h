#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "road/data/IDataSerializable.h"

namespace lumenar {

/// The road module's factories by class name, which is how holders in a scene remember theirs.
class FactoryRegistry {
public:
    /// Null for an unknown name.
    static const IDataSerializableFactory* Find(std::string_view className);
    /// The default factory of a record answers with the name of that record's own factory class.
    static std::string NameOf(const IDataSerializableFactory& factory);
};

/// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace lumenar
