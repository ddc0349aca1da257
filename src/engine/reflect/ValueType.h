#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Resources.h"

namespace engine {

class TypeInfo;
struct Color;
struct Color32;
struct Curve;
struct LayerMask;
struct Quat;
struct Rect;
struct Vec2;
struct Vec3;
struct Vec4;
class ValueType;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// What reading a value from text needs of the document around it. A mistake in the text is a ContentError.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Finds the node or component that `path` names and that `accepts` takes; none for an empty path.
    virtual Ref<Object> Resolve(std::string_view path, bool (*accepts)(const Object&)) = 0;
};

/// Gives the copy's counterpart of an object that lies inside what is being copied, and any other object itself.
using Relinker = std::function<ObjectId(ObjectId)>;

/// How values of one C++ type are read, written and copied. Every function takes the address of such a value.
class ValueType {
public:
    virtual ~ValueType() = default;

    virtual const std::type_info& CppType() const = 0;
    virtual void Assign(void* value, const void* source) const = 0;
    virtual void Read(void* value, std::string_view text, ReadContext& context) const;
    virtual std::string Write(const void* value) const;
    /// After Assign: re-points references and stops sharing nested records with the source.
    virtual void Relink(void*, const Relinker&) const {}

    /// Whether blanks separate items of this type in a list written as one text; commas always do.
    virtual bool IsNumber() const { return false; }

    /// For lists, the type of an item.
    virtual const ValueType* ItemType() const { return nullptr; }
    virtual std::size_t Count(const void*) const { return 0; }
    virtual void Resize(void*, std::size_t) const {}
    virtual void* Item(void*, std::size_t) const { return nullptr; }

    /// For values that may be absent, the type inside. Open gives its address, or null unless `create` is set.
    virtual const ValueType* InnerType() const { return nullptr; }
    virtual void* Open(void*, bool /*create*/) const { return nullptr; }

    /// For records, their fields.
    virtual const TypeInfo* Record() const { return nullptr; }
};

/// A struct or class with `static void Describe(Type<T>&)`.
template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

/// A value with a text form of its own: `void Read(std::string_view, ReadContext&)`, and, if it holds references,
/// `void Relink(const Relinker&)`.
template <class T>
concept SelfReading = requires(T& value, ReadContext& context) {
    value.Read(std::string_view{}, context);
};

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

/// Defined for flags, numbers, texts, vectors, rotations (as Euler angles), colours, rectangles, curves, layer masks.
template <class T>
const ValueType& BasicValueType();

template <class T, class... Listed>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Listed> || ...);
template <class T>
inline constexpr bool kIsBasicValue =
    kIsOneOf<T, bool, int, unsigned, std::int64_t, std::uint8_t, float, double, std::string, Vec2, Vec3, Vec4, Quat,
             Color, Color32, Rect, Curve, LayerMask>;

template <class T>
class ValueTypeBase : public ValueType {
public:
    const std::type_info& CppType() const final { return typeid(T); }
    void Assign(void* value, const void* source) const final { Of(value) = *static_cast<const T*>(source); }

protected:
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }
};

/// The compiler spells out the enumerators in this signature; values from -1 to 126 are known by name.
template <auto... Values>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}
template <class E, int... Index>
const char* EnumSignatureOf(std::integer_sequence<int, Index...>) {
    return EnumSignature<static_cast<E>(Index - 1)...>();
}
std::vector<std::string> ParseEnumSignature(std::string_view signature);
int ReadEnum(std::string_view text, const std::vector<std::string>& names);
std::string WriteEnum(int value, const std::vector<std::string>& names);

template <class E>
const std::vector<std::string>& EnumNames() {
    static const auto names = ParseEnumSignature(EnumSignatureOf<E>(std::make_integer_sequence<int, 128>{}));
    return names;
}

void ReadList(const ValueType& list, void* value, std::string_view text, ReadContext& context);
void RelinkRecord(const TypeInfo& record, void* value, const Relinker& relinker);
[[noreturn]] void ThrowMissingResource(std::string_view path);

template <class T>
struct ValueTypeFor;

template <class T>
requires std::is_enum_v<T>
struct ValueTypeFor<T> final : ValueTypeBase<T> {
    void Read(void* value, std::string_view text, ReadContext&) const override {
        this->Of(value) = static_cast<T>(ReadEnum(text, EnumNames<T>()));
    }
    std::string Write(const void* value) const override {
        return WriteEnum(static_cast<int>(this->Of(value)), EnumNames<T>());
    }
    bool IsNumber() const override { return true; }
};

template <class T>
struct ValueTypeFor<Ref<T>> final : ValueTypeBase<Ref<T>> {
    void Read(void* value, std::string_view text, ReadContext& context) const override {
        const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        this->Of(value) = Ref<T>::FromId(context.Resolve(text, accepts).Id());
    }
    void Relink(void* value, const Relinker& relinker) const override {
        this->Of(value) = Ref<T>::FromId(relinker(this->Of(value).Id()));
    }
};

template <class List>
struct ListValueType : ValueTypeBase<List> {
    const ValueType* ItemType() const final { return &ValueTypeOf<typename List::value_type>(); }
    std::size_t Count(const void* value) const final { return this->Of(value).size(); }
    void* Item(void* value, std::size_t index) const final { return &this->Of(value)[index]; }
    void Read(void* value, std::string_view text, ReadContext& context) const final {
        ReadList(*this, value, text, context);
    }
    void Relink(void* value, const Relinker& relinker) const final {
        for (auto& item : this->Of(value)) ItemType()->Relink(&item, relinker);
    }
};

template <class T>
struct ValueTypeFor<std::vector<T>> final : ListValueType<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "a list of flags is a std::deque<bool> or a list of integers");
    void Resize(void* value, std::size_t count) const override { this->Of(value).assign(count, T{}); }
};

template <class T>
struct ValueTypeFor<std::deque<T>> final : ListValueType<std::deque<T>> {
    void Resize(void* value, std::size_t count) const override { this->Of(value).assign(count, T{}); }
};

template <class T, std::size_t N>
struct ValueTypeFor<std::array<T, N>> final : ListValueType<std::array<T, N>> {};

template <class T>
struct ValueTypeFor<std::optional<T>> final : ValueTypeBase<std::optional<T>> {
    const ValueType* InnerType() const override { return &ValueTypeOf<T>(); }
    void* Open(void* value, bool create) const override {
        auto& optional = this->Of(value);
        if (!optional && create) optional.emplace();
        return optional ? &*optional : nullptr;
    }
    void Relink(void* value, const Relinker& relinker) const override {
        if (void* inner = Open(value, false)) InnerType()->Relink(inner, relinker);
    }
};

template <Resource T>
struct ValueTypeFor<std::shared_ptr<T>> final : ValueTypeBase<std::shared_ptr<T>> {
    void Read(void* value, std::string_view text, ReadContext&) const override {
        this->Of(value) = text.empty() ? nullptr : Resources::Load<T>(text);
        if (!text.empty() && !this->Of(value)) ThrowMissingResource(text);
    }
};

template <class T>
requires(Described<T> && !Resource<T>) struct ValueTypeFor<std::shared_ptr<T>> final
    : ValueTypeBase<std::shared_ptr<T>> {
    const ValueType* InnerType() const override { return &ValueTypeOf<T>(); }
    void* Open(void* value, bool create) const override {
        auto& pointer = this->Of(value);
        if (!pointer && create) pointer = std::make_shared<T>();
        return pointer.get();
    }
    void Relink(void* value, const Relinker& relinker) const override {
        auto& pointer = this->Of(value);
        if (!pointer) return;
        pointer = std::make_shared<T>(*pointer);
        InnerType()->Relink(pointer.get(), relinker);
    }
};

template <class T>
requires(Described<T> || SelfReading<T>) struct ValueTypeFor<T> final : ValueTypeBase<T> {
    const TypeInfo* Record() const override {
        if constexpr (Described<T>) return &TypeOf<T>();
        return nullptr;
    }
    void Read(void* value, std::string_view text, ReadContext& context) const override {
        if constexpr (SelfReading<T>) {
            this->Of(value).Read(text, context);
        } else {
            ValueType::Read(value, text, context);
        }
    }
    void Relink(void* value, const Relinker& relinker) const override {
        if constexpr (requires(T & self) { self.Relink(relinker); }) {
            this->Of(value).Relink(relinker);
        } else if constexpr (Described<T>) {
            RelinkRecord(TypeOf<T>(), value, relinker);
        }
    }
};

}  // namespace detail

/// A type that is none of the supported ones (a record without Describe, say) fails here to compile.
template <class T>
const ValueType& ValueTypeOf() {
    if constexpr (detail::kIsBasicValue<T>) {
        return detail::BasicValueType<T>();
    } else {
        static const detail::ValueTypeFor<T> type;
        return type;
    }
}

/// The enumerator's name, or its number when it has none between -1 and 126.
template <class E>
std::string EnumName(E value) {
    return detail::WriteEnum(static_cast<int>(value), detail::EnumNames<E>());
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = detail::EnumNames<E>();
    for (std::size_t i = 0; i < names.size() && !name.empty(); ++i) {
        if (names[i] == name) return static_cast<E>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

}  // namespace engine
