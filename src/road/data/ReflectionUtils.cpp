/*
 * Sorts a record's fields into what the authoring nodes need: arrays of records, nested records
 * and single fields looked up by name. Both listings start from one filter, while the lookup scans
 * the full field list. The display names made here also name the child nodes, so the holders find
 * an array again by the same spelling.
 */
#include "road/data/ReflectionUtils.h"

#include <cctype>

#include "road/data/DataSerializer.h"

namespace lumenar {
namespace {

std::vector<DataField> AttributedRecordFields(IDataSerializable& data) {
    std::vector<DataField> fields = DataSerializer::FieldsOf(data);
    std::erase_if(fields, [](const DataField& field) { return !field.records || !field.attribute; });
    return fields;
}

void AddArrays(IDataSerializable& data, const std::string& prefix, std::vector<DataSerializableArrayInfo>& infos) {
    for (const DataField& field : AttributedRecordFields(data)) {
        const DataSerializable& attribute = *field.attribute;
        const std::string name = prefix + ReflectionUtils::NiceFieldName(field.Name());
        // A nested record that is absent is not listed: with no factory and no array, nothing could be shown or added
        // for it.
        if (IDataSerializable* nested = field.records->Get(field.address)) {
            // Only the top level has an empty prefix, so the descent stops after one level. An
            // array obstacles in a nested record leftLane is listed as "Left Lane.Obstacles", with
            // the nested record as its owner.
            if (prefix.empty()) AddArrays(*nested, name + ".", infos);
        } else if (field.records->Item() && attribute.factory) {
            infos.push_back({{&data, attribute.factory, field, name}, attribute.editable, attribute.visible});
        }
    }
}

}  // namespace

std::vector<DataSerializableArrayInfo> ReflectionUtils::GetArrayFields(IDataSerializable& data) {
    std::vector<DataSerializableArrayInfo> infos;
    AddArrays(data, "", infos);
    return infos;
}

std::vector<DataSerializableNonInlineInfo> ReflectionUtils::GetNonInlineFields(IDataSerializable& data) {
    std::vector<DataSerializableNonInlineInfo> infos;
    for (const DataField& field : AttributedRecordFields(data)) {
        if (field.attribute->inlineEditing || !field.records->Get(field.address)) continue;
        infos.push_back({&data, field.factory, field, NiceFieldName(field.Name())});
    }
    return infos;
}

std::optional<DataField> ReflectionUtils::GetField(IDataSerializable* data, std::string_view name,
                                                   const std::type_info& type) {
    if (!data) return std::nullopt;
    for (const DataField& field : DataSerializer::FieldsOf(*data)) {
        // The type must be equal here, because GetFieldValue dereferences As<T>() without testing
        // it.
        if (field.attribute && field.Name() == name && *field.type == type) return field;
    }
    return std::nullopt;
}

std::string ReflectionUtils::NiceFieldName(std::string_view name) {
    std::string nice;
    for (const unsigned char character : name) {
        // Capitals alone start a new word: "isArray2" becomes "Is Array2", and "ABTest" becomes "A
        // B Test".
        if (!nice.empty() && std::isupper(character)) nice += ' ';
        nice += static_cast<char>(nice.empty() ? std::toupper(character) : character);
    }
    return nice;
}

}  // namespace lumenar
