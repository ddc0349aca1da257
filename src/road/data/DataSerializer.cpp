/*
 * Runs a record's own Serialize method in one of three modes, so that a single list of fields
 * serves writing, reading and listing. Writing fills a tree of pooled nodes that
 * DataObject::ToBytes then encodes; reading has DataObject::FromBytes build the tree first and
 * pulls the fields out of it by key. Each nested record gets its own node and its own
 * DataSerializer, so equal keys in parent and child do not meet. The tree lives in shared pools,
 * so the writing and reading entry points hold a PoolSession until their result no longer needs
 * it.
 */
#include "road/data/DataSerializer.h"

#include "road/data/DataSerializerHelpers.h"
#include "road/data/DataSerializerPool.h"

namespace lumenar {
namespace {

using Helpers = DataSerializerHelpers;

/// The span of one entry point: it refuses to start inside another, and returns the pools at its end. Writing and
/// reading share the one flag, because a write inside a read would return the pools under the tree being read.
class PoolSession {
public:
    // The exchange sets the flag and tells whether it was set before. The flag is a plain static
    // without a lock, so entry points must not run on two threads at once.
    explicit PoolSession(std::string_view operation) : isOpen(!std::exchange(isInside, true)) {
        if (!isOpen) engine::Log::Error(fmt::format("Nested {}() not supported", operation));
    }
    // A copy would return the pools a second time, possibly under a later session's tree.
    PoolSession(const PoolSession&) = delete;
    PoolSession& operator=(const PoolSession&) = delete;
    ~PoolSession() {
        // A refused session owns neither the flag nor the pools; resetting them here would pull
        // the tree from under the outer call.
        if (!isOpen) return;
        DataSerializerPool::ReturnAllAllocatedObjects();
        isInside = false;
    }

    explicit operator bool() const { return isOpen; }

private:
    static inline bool isInside = false;
    bool isOpen;
};

// Keeps absent apart from empty: an absent array gives no span, an empty one a span of length 0.
// The span points into `items`, which in VisitFloats is a temporary that lasts only until the Set
// call has returned.
template <class T>
DataObject::Array<T> View(const StoredArray<T>& items) {
    return items.IsAbsent() ? DataObject::Array<T>() : std::span<const T>(items);
}

/// For items that a tree holds in another form than a record does.
template <class To, class From>
DataObject::Array<To> Converted(const StoredArray<From>& items) {
    if (items.IsAbsent()) return std::nullopt;
    // The new array lasts until the session ends. Converted strings are views, so they still point
    // into the record, which must keep them unchanged until the bytes are written.
    const std::span<To> converted = DataSerializerPool::GetFreshArray<To>(items.size());
    std::copy(items.begin(), items.end(), converted.begin());
    return converted;
}

// The fallback is used only when there is no array. A stored array of length 0 replaces the field
// with an empty one.
template <class To, class From>
StoredArray<To> CopyOr(DataObject::Array<From> items, StoredArray<To> fallback) {
    if (!items) return fallback;
    return std::vector<To>(items->begin(), items->end());
}

}  // namespace

std::string DataSerializer::Serialize(IDataSerializable& data, const IDataSerializableFactory& factory) {
    // The factory given here numbers the root only; nested records are numbered by the factory of
    // their own field.
    return WriteRoot(data, factory.GetSerializableType(data));
}

std::string DataSerializer::Serialize(IDataSerializable& data) { return WriteRoot(data, 0); }

std::string DataSerializer::WriteRoot(IDataSerializable& data, int type) {
    // Declared first and so destroyed last: the returned string is complete before the nodes go
    // back to the pool.
    const PoolSession session("Serialize");
    if (!session) return {};
    DataSerializer serializer(Mode::Write, DataSerializerPool::GetDataObject());
    serializer.dataObject->type = type;
    data.Serialize(serializer);
    return DataObject::ToBytes(*serializer.dataObject);
}

RecordPointer DataSerializer::Deserialize(std::string_view bytes, const IDataSerializableFactory& factory) {
    const PoolSession session("Deserialize");
    RecordPointer record;
    DataObject* root = session ? DataObject::FromBytes(bytes) : nullptr;
    // The result is handled like any pointer field, so the root is built by the same code as
    // nested records, from the type number in its node.
    if (root) ReadRecord(*root, slots::Of<RecordPointer>(), &record, factory);
    return record;
}

bool DataSerializer::Deserialize(IDataSerializable& data, std::string_view bytes) {
    const PoolSession session("Deserialize");
    DataObject* root = session ? DataObject::FromBytes(bytes) : nullptr;
    if (!root) return false;
    // The root's type number is not compared with `data`, so the caller must know which record the
    // bytes belong to. Keys that are missing do not make the call fail.
    DataSerializer serializer(Mode::Read, root);
    data.Serialize(serializer);
    return true;
}

std::vector<DataField> DataSerializer::FieldsOf(IDataSerializable& data) {
    // Listing touches no node, so the null tree is never followed and no session is needed, even
    // while another call is running. The addresses in the result point into `data` and are good
    // only while it stays where it is. Nested records are listed as one field and not entered.
    DataSerializer serializer(Mode::List, nullptr);
    data.Serialize(serializer);
    return std::move(serializer.fields);
}

template <class T, class Write, class Read>
void DataSerializer::Visit(std::string_view id, T& value, const Write& write, const Read& read) {
    switch (mode) {
        case Mode::Write:
            write();
            break;
        case Mode::Read:
            read();
            break;
        case Mode::List:
            fields.push_back({.key = id, .type = &typeid(T), .address = &value});
            break;
    }
}

// The old value is moved into `convert` as its default and comes back when the array is missing or
// has the wrong length, so the field then ends as it was.
template <class T, class Convert>
void DataSerializer::VisitFloats(std::string_view id, T& value, const Convert& convert) {
    Visit(
        id, value, [&] { dataObject->SetFloatArray(id, View(Helpers::Serialize(value))); },
        [&] { value = convert(dataObject->GetFloatArray(id), std::move(value)); });
}

// Stored as the int 0 or 1, both of which the writer packs into the tag. When reading, any other
// number than 0 counts as true.
void DataSerializer::Serialize(std::string_view id, bool& value) {
    Visit(
        id, value, [&] { dataObject->SetInt(id, value); }, [&] { value = dataObject->GetInt(id, value) != 0; });
}

void DataSerializer::Serialize(std::string_view id, int& value) {
    Visit(
        id, value, [&] { dataObject->SetInt(id, value); }, [&] { value = dataObject->GetInt(id, value); });
}

void DataSerializer::Serialize(std::string_view id, float& value) {
    Visit(
        id, value, [&] { dataObject->SetFloat(id, value); }, [&] { value = dataObject->GetFloat(id, value); });
}

void DataSerializer::Serialize(std::string_view id, std::string& value) {
    // With no stored text, value_or falls back on `value` itself, so a separate string is built
    // before the assignment.
    Visit(
        id, value, [&] { dataObject->SetString(id, value); },
        [&] { value = std::string(dataObject->GetString(id).value_or(value)); });
}

// A missing key leaves the field alone, so an absent text in the stream does not clear one that
// the record already has.
void DataSerializer::Serialize(std::string_view id, StoredText& value) {
    const auto write = [&] { dataObject->SetString(id, value.IsAbsent() ? DataObject::Text() : value); };
    Visit(id, value, write, [&] {
        if (const DataObject::Text text = dataObject->GetString(id)) value = std::string(*text);
    });
}

void DataSerializer::Serialize(std::string_view id, Vec2& value) {
    VisitFloats(id, value, Helpers::DeserializeVector2);
}

void DataSerializer::Serialize(std::string_view id, Vec3& value) {
    VisitFloats(id, value, Helpers::DeserializeVector3);
}

// Vec4, Quat and Color are all stored as four floats and nothing in the array tells them apart: a
// field changed from one to another still reads, component by component.
void DataSerializer::Serialize(std::string_view id, engine::Vec4& value) {
    VisitFloats(id, value, Helpers::DeserializeVector4);
}

void DataSerializer::Serialize(std::string_view id, Quat& value) {
    VisitFloats(id, value, Helpers::DeserializeQuaternion);
}

void DataSerializer::Serialize(std::string_view id, Color& value) { VisitFloats(id, value, Helpers::DeserializeColor); }

// The points lie end to end in one float array, so two points make six floats and the number of
// points follows from the length.
void DataSerializer::Serialize(std::string_view id, StoredArray<Vec3>& value) {
    VisitFloats(id, value, Helpers::DeserializeVector3Array);
}

void DataSerializer::Serialize(std::string_view id, StoredArray<Quat>& value) {
    VisitFloats(id, value, Helpers::DeserializeQuaternionArray);
}

void DataSerializer::Serialize(std::string_view id, Color32& value) {
    Visit(
        id, value, [&] { dataObject->SetIntArray(id, View(Helpers::Serialize(value))); },
        [&] { value = Helpers::DeserializeColor32(dataObject->GetIntArray(id), value); });
}

void DataSerializer::Serialize(std::string_view id, StoredArray<int>& value) {
    Visit(
        id, value, [&] { dataObject->SetIntArray(id, View(value)); },
        [&] { value = CopyOr(dataObject->GetIntArray(id), std::move(value)); });
}

void DataSerializer::Serialize(std::string_view id, StoredArray<float>& value) {
    // The `{}` gives the compiler nothing to deduce the item type from, so it is named. It also
    // drops a default set by the record's constructor when the key is missing.
    Visit(
        id, value, [&] { dataObject->SetFloatArray(id, View(value)); },
        [&] { value = CopyOr<float>(dataObject->GetFloatArray(id), {}); });
}

void DataSerializer::Serialize(std::string_view id, StoredArray<bool>& value) {
    Visit(
        id, value, [&] { dataObject->SetBoolArray(id, Converted<bool>(value)); },
        [&] { value = CopyOr<bool>(dataObject->GetBoolArray(id), {}); });
}

void DataSerializer::Serialize(std::string_view id, StoredArray<std::string>& value) {
    // Reading makes strings of their own from the stored views, so they outlast the pools.
    Visit(
        id, value, [&] { dataObject->SetStringArray(id, Converted<std::string_view>(value)); },
        [&] { value = CopyOr(dataObject->GetStringArray(id), std::move(value)); });
}

void DataSerializer::Serialize(std::string_view id, Node& value) {
    Visit(
        id, value, [&] { dataObject->SetFloatArray(id, View(Helpers::Serialize(value))); },
        [&] { Helpers::DeserializeTransform(dataObject->GetFloatArray(id), value); });
}

void DataSerializer::VisitEnum(const DataField& field) {
    if (mode == Mode::List) {
        fields.push_back(field);
    } else if (mode == Mode::Write) {
        dataObject->SetString(field.key, field.enumerator->name(field.address));
    } else if (const DataObject::Text name = dataObject->GetString(field.key)) {
        // A name that fits no enumerator is logged and the field keeps its value; a missing key
        // keeps it without a message.
        if (!field.enumerator->set(field.address, *name)) {
            engine::Log::Error(fmt::format("Unknown value {} of {}", *name, field.key));
        }
    }
}

void DataSerializer::VisitRecords(const DataField& field) {
    switch (mode) {
        case Mode::Write:
            WriteRecords(field);
            break;
        case Mode::Read:
            ReadRecords(field);
            break;
        case Mode::List:
            fields.push_back(field);
            break;
    }
}

// A null record gives a null node, which the writer drops from a row. The calls follow the records
// down, so these must form a tree: a record that reaches itself would never finish.
DataObject* DataSerializer::WriteRecord(IDataSerializable* record, const IDataSerializableFactory& factory) {
    if (!record) return nullptr;
    DataSerializer serializer(Mode::Write, DataSerializerPool::GetDataObject());
    serializer.dataObject->type = factory.GetSerializableType(*record);
    record->Serialize(serializer);
    return serializer.dataObject;
}

void DataSerializer::WriteRecords(const DataField& field) {
    const auto writeRow = [&](const RecordSlot& list, void* address) {
        const std::span<DataObject*> nodes = DataSerializerPool::GetDataObjectArray(list.Count(address));
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i] = WriteRecord(list.Item()->Get(list.At(address, i)), *field.factory);
        }
        return nodes;
    };

    // The depth of the slot picks the form: no item slot means a single record, an item slot
    // without one of its own a list, and anything deeper a list of lists.
    const RecordSlot& slot = *field.records;
    // Returns before a key is set, so an absent list stays different from an empty one, which is
    // stored with no nodes.
    if (slot.IsAbsent(field.address)) return;
    if (!slot.Item()) {
        dataObject->SetDataObject(field.key, WriteRecord(slot.Get(field.address), *field.factory));
    } else if (!slot.Item()->Item()) {
        dataObject->SetDataObjectArray(field.key, writeRow(slot, field.address));
    } else {
        std::vector<DataObject::Row> rows(slot.Count(field.address));
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = writeRow(*slot.Item(), slot.At(field.address, i));
        dataObject->SetDataObjectArray2(field.key, rows);
    }
}

void DataSerializer::ReadRecord(DataObject& node, const RecordSlot& slot, void* field,
                                const IDataSerializableFactory& factory) {
    // The new record is placed in its field first and filled there. If none can be made, only this
    // node and what hangs under it are skipped; its neighbours are still read.
    IDataSerializable* record = slot.Set(field, factory.GetInstance(node.type));
    if (!record) {
        engine::Log::Error(fmt::format("Unable to build IDataSerializableObject of type {}", node.type));
        return;
    }
    DataSerializer serializer(Mode::Read, &node);
    record->Serialize(serializer);
}

void DataSerializer::ReadRecords(const DataField& field) {
    const auto readRow = [&](DataObject::Row nodes, const RecordSlot& list, void* address) {
        // The list gets its full length before the first item is addressed, so no item moves while
        // it is being filled. Each node is dereferenced unchecked, so a row must hold no nulls.
        list.Reset(address, nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            ReadRecord(*nodes[i], *list.Item(), list.At(address, i), *field.factory);
        }
    };

    const RecordSlot& slot = *field.records;
    if (!slot.Item()) {
        if (DataObject* node = dataObject->GetDataObject(field.key))
            ReadRecord(*node, slot, field.address, *field.factory);
    } else if (!slot.Item()->Item()) {
        if (const auto nodes = dataObject->GetDataObjectArray(field.key)) readRow(*nodes, slot, field.address);
    } else if (const auto rows = dataObject->GetDataObjectArray2(field.key)) {
        // Rows {a, b} and {c} first size the outer list to 2; readRow then sizes the inner lists
        // to 2 and 1. With no stored rows the field is not touched.
        slot.Reset(field.address, rows->size());
        for (std::size_t i = 0; i < rows->size(); ++i) readRow((*rows)[i], *slot.Item(), slot.At(field.address, i));
    }
}

}  // namespace lumenar
