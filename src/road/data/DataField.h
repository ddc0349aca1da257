#pragma once
#include <concepts>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "road/data/IDataSerializable.h"
#include "road/data/Stored.h"

namespace lumenar {

/// What a record may say about a field besides its key: the default in a value record, and how it is authored.
struct DataSerializable {
    std::string_view editorName = {};
    int defaultValueInt = 0;
    float defaultValueFloat = 0;
    std::string_view defaultValueString = {};
    float defaultValueV1 = 0, defaultValueV2 = 0, defaultValueV3 = 0;
    bool inlineEditing = true;  ///< false shows a nested record as a child node of its own
    bool editable = true;       ///< an array that is shown even while empty
    bool visible = true;
    /// The factory that was named for a field of records.
    const IDataSerializableFactory* factory = nullptr;
};

/// Reaches into a field that holds a record, or a list of such fields, whatever its C++ type. Every function takes the
/// field's address.
class RecordSlot {
public:
    virtual ~RecordSlot() = default;

    /// The class of the records at the bottom.
    virtual const std::type_info& RecordType() const = 0;
    virtual bool IsAbsent(void* field) const = 0;

    /// For one record. Null when it is absent.
    virtual IDataSerializable* Get(void*) const { return nullptr; }
    /// The record itself where it is shared, else a copy.
    virtual RecordPointer Share(void*) const { return nullptr; }
    /// Stores the record, or a copy of it, and returns what is stored; null for one of another class.
    virtual IDataSerializable* Set(void*, const RecordPointer&) const { return nullptr; }

    /// For lists, the slot of an item.
    virtual const RecordSlot* Item() const { return nullptr; }
    virtual std::size_t Count(void*) const { return 0; }
    virtual void* At(void*, std::size_t) const { return nullptr; }
    /// Makes it a new list of `count` blank items.
    virtual void Reset(void*, std::size_t /*count*/) const {}
    /// Adds a blank item and returns its address.
    virtual void* Append(void*) const { return nullptr; }
};

/// Reaches into a field whose enumerator is stored by name.
struct EnumSlot {
    std::string (*name)(const void* field);
    /// False for a name that no enumerator has.
    bool (*set)(void* field, std::string_view name);
};

/// One stored field of one record, as DataSerializer::FieldsOf lists them. It lives no longer than the record.
struct DataField {
    std::string_view key;
    const std::type_info* type = nullptr;
    void* address = nullptr;
    std::optional<DataSerializable> attribute = {};
    const EnumSlot* enumerator = nullptr;
    const RecordSlot* records = nullptr;
    const IDataSerializableFactory* factory = nullptr;  ///< set with `records`

    /// The key without the blank that a few keys end in.
    std::string_view Name() const { return key.substr(0, key.find(' ')); }

    /// The field, or null if it is no T.
    template <class T>
    T* As() const {
        return *type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

namespace slots {

template <class Field>
struct Slot;

template <class Field>
const RecordSlot& Of() {
    static const Slot<Field> slot;
    return slot;
}

template <class Field, class R>
struct Base : RecordSlot {
    using Record = R;
    const std::type_info& RecordType() const final { return typeid(R); }
    static Field& In(void* field) { return *static_cast<Field*>(field); }
};

template <std::derived_from<IDataSerializable> T>
struct Slot<T> final : Base<T, T> {
    bool IsAbsent(void*) const override { return false; }
    IDataSerializable* Get(void* field) const override { return &this->In(field); }
    RecordPointer Share(void* field) const override { return std::make_shared<T>(this->In(field)); }
    IDataSerializable* Set(void* field, const RecordPointer& record) const override {
        const T* source = dynamic_cast<const T*>(record.get());
        return source ? &(this->In(field) = *source) : nullptr;
    }
};

template <std::derived_from<IDataSerializable> T>
struct Slot<std::optional<T>> final : Base<std::optional<T>, T> {
    bool IsAbsent(void* field) const override { return !this->In(field); }
    IDataSerializable* Get(void* field) const override { return IsAbsent(field) ? nullptr : &*this->In(field); }
    RecordPointer Share(void* field) const override {
        return IsAbsent(field) ? nullptr : std::make_shared<T>(*this->In(field));
    }
    IDataSerializable* Set(void* field, const RecordPointer& record) const override {
        const T* source = dynamic_cast<const T*>(record.get());
        this->In(field) = source ? std::optional<T>(*source) : std::nullopt;
        return Get(field);
    }
};

template <std::derived_from<IDataSerializable> T>
struct Slot<std::shared_ptr<T>> final : Base<std::shared_ptr<T>, T> {
    bool IsAbsent(void* field) const override { return !this->In(field); }
    IDataSerializable* Get(void* field) const override { return this->In(field).get(); }
    RecordPointer Share(void* field) const override { return this->In(field); }
    IDataSerializable* Set(void* field, const RecordPointer& record) const override {
        return (this->In(field) = std::dynamic_pointer_cast<T>(record)).get();
    }
};

template <class List, class T>
struct ListSlot : Base<List, typename Slot<T>::Record> {
    const RecordSlot* Item() const final { return &Of<T>(); }
    std::size_t Count(void* field) const final { return this->In(field).size(); }
    void* At(void* field, std::size_t index) const final { return &this->In(field)[index]; }
    void Reset(void* field, std::size_t count) const final { this->In(field) = std::vector<T>(count); }
    void* Append(void* field) const final { return &this->In(field).emplace_back(); }
};

template <class T>
struct Slot<std::vector<T>> final : ListSlot<std::vector<T>, T> {
    bool IsAbsent(void*) const override { return false; }
};

template <class T>
struct Slot<StoredArray<T>> final : ListSlot<StoredArray<T>, T> {
    bool IsAbsent(void* field) const override { return this->In(field).IsAbsent(); }
};

template <class T>
struct Slot<std::shared_ptr<std::vector<T>>> final : Base<std::shared_ptr<std::vector<T>>, typename Slot<T>::Record> {
    bool IsAbsent(void* field) const override { return !this->In(field); }
    const RecordSlot* Item() const override { return &Of<T>(); }
    std::size_t Count(void* field) const override { return IsAbsent(field) ? 0 : this->In(field)->size(); }
    void* At(void* field, std::size_t index) const override { return &(*this->In(field))[index]; }
    void Reset(void* field, std::size_t count) const override {
        this->In(field) = std::make_shared<std::vector<T>>(count);
    }
    void* Append(void* field) const override {
        if (IsAbsent(field)) Reset(field, 0);
        return &this->In(field)->emplace_back();
    }
};

template <class T>
inline constexpr bool kHoldsRecords = std::is_base_of_v<IDataSerializable, T>;
template <class T>
inline constexpr bool kHoldsRecords<std::optional<T>> = kHoldsRecords<T>;
template <class T>
inline constexpr bool kHoldsRecords<std::shared_ptr<T>> = kHoldsRecords<T>;
template <class T>
inline constexpr bool kHoldsRecords<std::vector<T>> = kHoldsRecords<T>;
template <class T>
inline constexpr bool kHoldsRecords<StoredArray<T>> = kHoldsRecords<T>;

}  // namespace slots

/// A record by value, in a std::optional or in a std::shared_ptr; or a std::vector, StoredArray or shared std::vector
/// of those; or a list of such lists.
template <class T>
concept RecordField = slots::kHoldsRecords<T>;

}  // namespace lumenar
