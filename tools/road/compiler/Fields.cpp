/*
 * Writes script arguments into records through the field descriptions that
 * DataSerializer::FieldsOf gives for them. SetOrAdd sorts the statements of a block, SetField
 * finds the field for a key, and SetKind, SetPlain or Open then store the value or reach the
 * record inside. Writes go straight to the address in the DataField, so the arguments stored
 * before a rejected one stay stored. FillPlacement is a separate pass that replaces rotations and
 * scales left at zero.
 */
#include "road/compiler/Fields.h"

#include "road/compiler/Names.h"
#include "road/data/DataSerializer.h"

namespace lumenar::roads {
namespace {

// The name goes through StoredKey first, so `walls` and `sidewallMeshGenerator` find the same
// field.
std::optional<DataField> FindField(IDataSerializable& record, std::string_view name) {
    for (const DataField& field : DataSerializer::FieldsOf(record)) {
        if (field.Name() == StoredKey(name)) return field;
    }
    return std::nullopt;
}

// Reject does not return, which is why no return follows it.
DataField RequireField(IDataSerializable& record, std::string_view name) {
    if (const std::optional<DataField> field = FindField(record, name)) return *field;
    std::vector<std::string> known;
    for (const DataField& field : DataSerializer::FieldsOf(record)) known.emplace_back(field.Name());
    Reject("'{}' means nothing here; the stored fields are: {}", name, engine::Join(known, ", "));
}

Color ReadColor(const Value& value) {
    if (value.IsText()) {
        const std::optional<Color> color = Color::FromHex(value.Text());
        if (!color) Reject("'{}' is no colour", value.Text());
        return *color;
    }
    const std::vector<float> channels = value.Floats(4);
    return {channels[0], channels[1], channels[2], channels[3]};
}

// `read` may be a lambda or a member function such as &Value::Int, since std::invoke takes both.
// Its return type sets the element type of the result.
template <class Items, class Read>
auto ReadEach(const Items& items, const Read& read) {
    std::vector<std::invoke_result_t<Read, typename Items::value_type>> result;
    for (const auto& item : items) result.push_back(std::invoke(read, item));
    return result;
}

// `read` runs only when the field is a T, so a value is converted just for the type that the field
// has. The result tells whether the type matched.
template <class T, class Read>
bool SetIfOfType(const DataField& field, const Read& read) {
    T* target = field.As<T>();
    if (target) *target = read();
    return target != nullptr;
}

// Tries one type after another and stops at the first match; false means that the field has none
// of these types. An int may be given by name: `moveType=spline` stores 3. Rotations are written
// as Euler angles in degrees.
bool SetPlain(const DataField& field, const Value& value) {
    const auto euler = [](Vec3 degrees) { return Quat::Euler(degrees); };
    return SetIfOfType<bool>(field, [&] { return value.Flag(); }) ||
           SetIfOfType<int>(field, [&] { return NumberOfName(field.Name(), value); }) ||
           SetIfOfType<float>(field, [&] { return value.Float(); }) ||
           SetIfOfType<std::string>(field, [&] { return value.Text(); }) ||
           SetIfOfType<StoredText>(field, [&] { return value.Text(); }) ||
           SetIfOfType<Vec2>(field,
                             [&] {
                                 return Vec2{value.Floats(2)[0], value.Floats(2)[1]};
                             }) ||
           SetIfOfType<Vec3>(field, [&] { return value.Vector(); }) ||
           SetIfOfType<Quat>(field, [&] { return euler(value.Vector()); }) ||
           SetIfOfType<Color>(field, [&] { return ReadColor(value); }) ||
           SetIfOfType<Color32>(field, [&] { return Color32::From(ReadColor(value)); }) ||
           SetIfOfType<StoredArray<int>>(field, [&] { return ReadEach(value.Items(), &Value::Int); }) ||
           SetIfOfType<StoredArray<float>>(field, [&] { return ReadEach(value.Items(), &Value::Float); }) ||
           SetIfOfType<StoredArray<std::string>>(field, [&] { return ReadEach(value.Items(), &Value::Text); }) ||
           SetIfOfType<StoredArray<Vec3>>(field, [&] { return value.Vectors(); }) ||
           SetIfOfType<StoredArray<Quat>>(field, [&] { return ReadEach(value.Vectors(), euler); });
}

// A slot with an Item() describes a list, and that Item() describes its elements. A slot without
// one holds a single record.
bool HoldsOneRecord(const DataField& field) { return field.records && !field.records->Item(); }

/// `walls=cave` makes a new record of that kind, `walls=none` drops it.
void SetKind(const DataField& field, const Value& kind) {
    const bool isNone = kind.Text() == "none" || kind.Text() == "off";
    // For `walls=cave` the name is number 2, so the factory is asked for kind 2. The new record
    // takes the place of the held one, so a kind must be set before the fields inside it.
    field.records->Set(field.address, isNone ? nullptr : field.factory->GetInstance(NumberOfName(field.Name(), kind)));
}

/// The record that the field holds, or a new last item of its list.
IDataSerializable& Open(const DataField& field) {
    const RecordSlot* slot = field.records;
    // An Item() that has an Item() of its own means a list of lists, where one new record would
    // have no place.
    if (!slot || (slot->Item() && slot->Item()->Item())) Reject("'{}' holds no record", field.Name());
    // A list grows by one record of kind 0 with each call, whereas a single record is made once
    // and then reused. So `a.x=1 a.y=2` fills one record, but two statements named after a list
    // make two.
    if (slot->Item()) return *slot->Item()->Set(slot->Append(field.address), field.factory->GetInstance(0));
    IDataSerializable* held = slot->Get(field.address);
    return held ? *held : *slot->Set(field.address, field.factory->GetInstance(0));
}

// Recurses together with FillPlacement, through lists of lists too. The loop dereferences Item(),
// so it relies on Count being 0 for a slot that holds a single record.
void FillPlacements(const RecordSlot& slot, void* address) {
    if (IDataSerializable* record = slot.Get(address)) FillPlacement(*record);
    for (std::size_t i = 0; i < slot.Count(address); ++i) FillPlacements(*slot.Item(), slot.At(address, i));
}

}  // namespace

bool HasField(IDataSerializable& record, std::string_view name) { return FindField(record, name).has_value(); }

void SetField(IDataSerializable& record, const Argument& argument) {
    const auto& [key, value] = argument;
    // Only the first dot splits the key: `a.b.c=1` opens `a` and calls this again with `b.c`.
    // Without a dot, find gives npos and substr(0, npos) is the whole key.
    const std::size_t dot = key.find('.');
    const DataField field = RequireField(record, key.substr(0, dot));
    if (dot != key.npos) {
        // Open would append a new item to a list for every dotted argument, so lists are turned
        // away before it is called.
        if (!HoldsOneRecord(field)) Reject("'{}' is not one record", field.Name());
        SetField(Open(field), {key.substr(dot + 1), value});
    } else if (field.enumerator) {
        if (!field.enumerator->set(field.address, StoredEnumerator(value.Text()))) {
            Reject("'{}' is no value of '{}'", value.Text(), key);
        }
    } else if (HoldsOneRecord(field)) {
        SetKind(field, value);
    } else if (!SetPlain(field, value)) {
        Reject("'{}' is a list of records: write each as a statement of that name in the block", key);
    }
}

void SetFields(IDataSerializable& record, Command& command) {
    for (const Argument& argument : command.TakeRest()) SetField(record, argument);
}

// The verb is either `set`, for this record, or the key of a record inside it. The statement's own
// arguments are stored before its block runs, so the block can overwrite them. Each child comes
// back here with the inner record, to any depth.
void SetOrAdd(IDataSerializable& record, Command& command) {
    if (command.Verb() == "set") return SetFields(record, command);
    const std::optional<DataField> field = FindField(record, command.Verb());
    if (!field) Reject("'{}' is no pattern, and no statement that can stand here", command.Verb());
    IDataSerializable& inner = Open(*field);
    SetFields(inner, command);
    command.RunBlock(command.Origin(), [&](Command& child) { SetOrAdd(inner, child); });
}

void FillPlacement(IDataSerializable& record) {
    for (const DataField& field : DataSerializer::FieldsOf(record)) {
        // The dot product of a quaternion with itself is 0 only if all four parts are 0, which is
        // no rotation.
        if (Quat* rotation = field.As<Quat>(); rotation && Dot(*rotation, *rotation) == 0) *rotation = Quat::Identity();
        // Zero is a proper value for other vectors, such as positions, so the key is tested as
        // well. A scale with just one part at zero stays as it is.
        if (Vec3* scale = field.As<Vec3>(); scale && field.key == "localScale" && *scale == Vec3::Zero()) {
            *scale = Vec3::One();
        }
        if (field.records) FillPlacements(*field.records, field.address);
    }
}

}  // namespace lumenar::roads
