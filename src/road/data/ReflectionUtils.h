#pragma once
#include "road/data/DataField.h"

namespace lumenar {

/// A field of records as the authoring components see it. It lives no longer than `data`.
struct DataSerializableFieldInfo {
    IDataSerializable* data;  ///< the record that owns the field
    const IDataSerializableFactory* factory;
    DataField field;
    std::string niceFieldName;

    const std::type_info& ElementType() const { return field.records->RecordType(); }
};

struct DataSerializableArrayInfo : DataSerializableFieldInfo {
    bool editable = true;
    bool visible = true;

    bool IsArrayOfArrays() const { return field.records->Item()->Item() != nullptr; }
};

using DataSerializableNonInlineInfo = DataSerializableFieldInfo;

/// Finds the fields of a record that carry a DataSerializable. It asks the record's Serialize each time, which is too
/// cheap to need a cache.
class ReflectionUtils {
public:
    /// The arrays of records that name a factory, including those of the records nested directly in this one.
    static std::vector<DataSerializableArrayInfo> GetArrayFields(IDataSerializable& data);
    /// The nested records that are edited on a node of their own, where there is one.
    static std::vector<DataSerializableNonInlineInfo> GetNonInlineFields(IDataSerializable& data);
    /// None unless the field has exactly that type.
    static std::optional<DataField> GetField(IDataSerializable* data, std::string_view name,
                                             const std::type_info& type);

    template <class T>
    static T GetFieldValue(IDataSerializable* data, std::string_view name, T defaultValue) {
        const std::optional<DataField> field = GetField(data, name, typeid(T));
        return field ? *field->As<T>() : defaultValue;
    }

    /// "localPosition" is shown as "Local Position".
    static std::string NiceFieldName(std::string_view name);
};

}  // namespace lumenar
