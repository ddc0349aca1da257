/*
 * Stores and looks up typed entries in one node of the road data tree. Each setter goes through
 * Set, which copies key and content into the pools and appends an entry; each getter goes through
 * Get, which searches by key and checks the entry's type. Absence is kept as an entry with empty
 * content, so a stored null stays distinct from a missing key. Child nodes are held as plain
 * pointers and must live as long as the tree.
 */
#include "road/data/DataObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "road/data/DataSerializerPool.h"

namespace lumenar {
namespace {

template <class T>
T Kept(T value) {
    return value;
}

// Must stay declared above the array overload. Lookup inside that template would not find it
// further down, and string arrays would then keep views of the caller's texts instead of pooled
// copies.
std::string_view Kept(std::string_view text) { return DataSerializerPool::KeepText(text); }

// Copies the array and then keeps each item by its own overload: texts are copied too, rows
// recurse into this template, and numbers and node pointers pass through unchanged.
template <class T>
std::span<const T> Kept(std::span<const T> items) {
    const std::span<T> copy = DataSerializerPool::GetFreshArray<T>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) copy[i] = Kept(items[i]);
    return copy;
}

}  // namespace

// A linear search in insertion order. The pointer leads into the vector, so the next AddValue or
// Clear may invalidate it.
const DataObject::DataValue* DataObject::FindValue(std::string_view key) const {
    const auto found = std::ranges::find(data, key, &DataValue::key);
    return found == data.end() ? nullptr : &*found;
}

// Since lookup stops at the first match, a repeated key never replaces the earlier value: after
// adding 1 and then 2 under one key, GetInt still answers 1.
void DataObject::AddValue(const DataValue& value) {
    if (FindValue(value.key)) engine::Log::Error(fmt::format("Duplicated key: {}", value.key));
    data.push_back(value);
}

void DataObject::Clear() {
    type = 0;
    data.clear();
}

// The default answers only for a missing key or an entry of another type. An entry of the wanted
// type with empty content gives nullopt instead, so a text stored as null is read back as null
// even when the default is "a".
template <class T>
std::optional<T> DataObject::Get(std::string_view key, DataType wanted, std::optional<T> defaultValue) const {
    const DataValue* value = FindValue(key);
    if (!value || value->type != wanted) return defaultValue;
    const T* content = std::get_if<T>(&value->content);
    return content ? std::optional<T>(*content) : std::nullopt;
}

// An absent value still makes an entry, with its type set and its content left as std::monostate,
// which is what Get reports as nullopt.
template <class T>
void DataObject::Set(std::string_view key, DataType entryType, const std::optional<T>& value) {
    AddValue({Kept(key), entryType, value ? DataValue::Content(Kept(*value)) : DataValue::Content()});
}

// No conversion takes place: a Float entry of 1.5 read here yields the default. The 0 is reached
// only by an Int entry without content.
int DataObject::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, DataType::Int, defaultValue).value_or(0);
}

float DataObject::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, DataType::Float, defaultValue).value_or(0);
}

DataObject::Text DataObject::GetString(std::string_view key, Text defaultValue) const {
    return Get(key, DataType::String, defaultValue);
}

DataObject* DataObject::GetDataObject(std::string_view key, DataObject* defaultValue) const {
    return Get<DataObject*>(key, DataType::Object, defaultValue).value_or(nullptr);
}

DataObject::Array<int> DataObject::GetIntArray(std::string_view key, Array<int> defaultValue) const {
    return Get(key, DataType::IntArray, defaultValue);
}

DataObject::Array<float> DataObject::GetFloatArray(std::string_view key, Array<float> defaultValue) const {
    return Get(key, DataType::FloatArray, defaultValue);
}

DataObject::Array<std::string_view> DataObject::GetStringArray(std::string_view key,
                                                               Array<std::string_view> defaultValue) const {
    return Get(key, DataType::StringArray, defaultValue);
}

DataObject::Array<bool> DataObject::GetBoolArray(std::string_view key, Array<bool> defaultValue) const {
    return Get(key, DataType::BoolArray, defaultValue);
}

DataObject::Array<DataObject*> DataObject::GetDataObjectArray(std::string_view key,
                                                              Array<DataObject*> defaultValue) const {
    return Get(key, DataType::ObjectArray, defaultValue);
}

DataObject::Array<DataObject::Row> DataObject::GetDataObjectArray2(std::string_view key,
                                                                   Array<Row> defaultValue) const {
    return Get(key, DataType::ObjectArray2, defaultValue);
}

void DataObject::SetInt(std::string_view key, int value) { Set<int>(key, DataType::Int, value); }
void DataObject::SetFloat(std::string_view key, float value) { Set<float>(key, DataType::Float, value); }
void DataObject::SetString(std::string_view key, Text value) { Set(key, DataType::String, value); }

// A null pointer is stored as empty content, so GetDataObject returns null for it rather than the
// caller's default.
void DataObject::SetDataObject(std::string_view key, DataObject* value) {
    Set(key, DataType::Object, value ? std::optional(value) : std::nullopt);
}

void DataObject::SetIntArray(std::string_view key, Array<int> value) { Set(key, DataType::IntArray, value); }

void DataObject::SetFloatArray(std::string_view key, Array<float> value) { Set(key, DataType::FloatArray, value); }

void DataObject::SetStringArray(std::string_view key, Array<std::string_view> value) {
    Set(key, DataType::StringArray, value);
}

void DataObject::SetBoolArray(std::string_view key, Array<bool> value) { Set(key, DataType::BoolArray, value); }

void DataObject::SetDataObjectArray(std::string_view key, Array<DataObject*> value) {
    Set(key, DataType::ObjectArray, value);
}

// Both the list of rows and each row's pointer array are copied, so the caller may drop its own
// arrays afterwards, but not the nodes.
void DataObject::SetDataObjectArray2(std::string_view key, Array<Row> value) {
    Set(key, DataType::ObjectArray2, value);
}

}  // namespace lumenar
