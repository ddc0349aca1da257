#pragma once
#include "core/Vocabulary.h"
#include "road/data/DataField.h"
#include "road/data/DefaultDataSerializableFactory.h"

namespace lumenar {

class DataObject;

/// Turns records into bytes and back. A record's `Serialize` calls one field operation per key; while writing it adds
/// the field, while reading it replaces the field if the key holds a fitting value:
///
///     serializer.Serialize("halfWidth", halfWidth);
///     serializer.Serialize("waypoints", waypoints, TrackWaypointFactory::Instance());
///
/// The entry points share the pools of DataSerializerPool, so none may start inside another.
class DataSerializer {
public:
    /// Empty when the record cannot be written; the reason is logged.
    static std::string Serialize(IDataSerializable& data, const IDataSerializableFactory& factory);
    /// The same with root type id 0.
    static std::string Serialize(IDataSerializable& data);
    /// Null for a malformed stream or one of a newer version.
    static RecordPointer Deserialize(std::string_view bytes, const IDataSerializableFactory& factory);
    /// Reads into an existing record. False, and no change, when the stream gives no tree.
    static bool Deserialize(IDataSerializable& data, std::string_view bytes);
    /// The record's stored fields in file order. May be called at any time.
    static std::vector<DataField> FieldsOf(IDataSerializable& data);

    bool WriteMode() const { return mode == Mode::Write; }
    bool ReadMode() const { return mode == Mode::Read; }

    void Serialize(std::string_view id, bool& value);
    void Serialize(std::string_view id, int& value);
    void Serialize(std::string_view id, float& value);
    void Serialize(std::string_view id, std::string& value);
    void Serialize(std::string_view id, StoredText& value);
    void Serialize(std::string_view id, Vec2& value);
    void Serialize(std::string_view id, Vec3& value);
    void Serialize(std::string_view id, engine::Vec4& value);
    void Serialize(std::string_view id, Quat& value);
    void Serialize(std::string_view id, Color& value);
    void Serialize(std::string_view id, Color32& value);
    void Serialize(std::string_view id, StoredArray<int>& value);
    /// Unlike every other field, these two become absent when their key is missing.
    void Serialize(std::string_view id, StoredArray<float>& value);
    void Serialize(std::string_view id, StoredArray<bool>& value);
    void Serialize(std::string_view id, StoredArray<std::string>& value);
    void Serialize(std::string_view id, StoredArray<Vec3>& value);
    void Serialize(std::string_view id, StoredArray<Quat>& value);
    /// A node's local position, scale and rotation.
    void Serialize(std::string_view id, Node& value);

    /// Stored by the enumerator's name, which therefore belongs to the format. An enumeration with second names
    /// declares `std::string_view FirstName(E, std::string_view name)` beside itself.
    template <class E>
    requires std::is_enum_v<E>
    void Serialize(std::string_view id, E& value) {
        static constexpr EnumSlot slot{&NameOf<E>, &SetByName<E>};
        VisitEnum({.key = id, .type = &typeid(E), .address = &value, .enumerator = &slot});
    }

    /// Nested records. Naming the factory also offers the field to the authoring components.
    template <RecordField Field>
    void Serialize(std::string_view id, Field& value, const IDataSerializableFactory& factory,
                   DataSerializable attribute = {}) {
        attribute.factory = &factory;
        VisitRecords({id, &typeid(Field), &value, attribute, nullptr, &slots::Of<Field>(), &factory});
    }

    /// Nested records made by the default factory of their class.
    template <RecordField Field>
    void Serialize(std::string_view id, Field& value) {
        const auto& factory = DefaultDataSerializableFactory<typename slots::Slot<Field>::Record>::Instance();
        VisitRecords({id, &typeid(Field), &value, std::nullopt, nullptr, &slots::Of<Field>(), &factory});
    }

    /// Any field, with its attribute: `serializer.Serialize("height", height, {.defaultValueFloat = 17})`.
    template <class T>
    void Serialize(std::string_view id, T& value, const DataSerializable& attribute) {
        Serialize(id, value);
        if (mode == Mode::List) fields.back().attribute = attribute;
    }

private:
    enum class Mode { Write, Read, List };

    DataSerializer(Mode mode, DataObject* dataObject) : mode(mode), dataObject(dataObject) {}

    template <class E>
    static std::string NameOf(const void* field) {
        return engine::EnumName(*static_cast<const E*>(field));
    }
    template <class E>
    static bool SetByName(void* field, std::string_view name) {
        if constexpr (requires { FirstName(E{}, name); }) name = FirstName(E{}, name);
        const std::optional<E> value = engine::EnumFromName<E>(name);
        if (value) *static_cast<E*>(field) = *value;
        return value.has_value();
    }

    static std::string WriteRoot(IDataSerializable& data, int type);
    static DataObject* WriteRecord(IDataSerializable* record, const IDataSerializableFactory& factory);
    static void ReadRecord(DataObject& node, const RecordSlot& slot, void* field,
                           const IDataSerializableFactory& factory);

    template <class T, class Write, class Read>
    void Visit(std::string_view id, T& value, const Write& write, const Read& read);
    template <class T, class Convert>
    void VisitFloats(std::string_view id, T& value, const Convert& convert);
    void VisitEnum(const DataField& field);
    void VisitRecords(const DataField& field);
    void WriteRecords(const DataField& field);
    void ReadRecords(const DataField& field);

    Mode mode;
    DataObject* dataObject;
    std::vector<DataField> fields;
};

}  // namespace lumenar
