/*
 * Offers each field that declares defaults one value per supported type and lets the field's own
 * type decide which of them is taken.
 */
#include "road/data/DefaultDataSerializableFactory.h"

#include "road/data/DataSerializer.h"

namespace lumenar {
namespace {

template <class T>
void SetIfOfType(const DataField& field, T value) {
    if (T* target = field.As<T>()) *target = std::move(value);
}

}  // namespace

void ApplyDeclaredDefaults(IDataSerializable& record) {
    for (const DataField& field : DataSerializer::FieldsOf(record)) {
        if (!field.attribute) continue;
        const DataSerializable& declared = *field.attribute;
        const std::string text(declared.defaultValueString);
        SetIfOfType(field, declared.defaultValueInt);
        SetIfOfType(field, declared.defaultValueFloat);
        SetIfOfType(field, text);
        // A default text that is empty must leave the field absent; StoredText(text) would count
        // as set and so as an empty text.
        SetIfOfType(field, text.empty() ? StoredText() : StoredText(text));
        SetIfOfType(field, Vec2{declared.defaultValueV1, declared.defaultValueV2});
        SetIfOfType(field, Vec3{declared.defaultValueV1, declared.defaultValueV2, declared.defaultValueV3});
        SetIfOfType(field, Color32::White());
    }
}

}  // namespace lumenar
