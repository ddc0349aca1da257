#pragma once
#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

namespace detail {
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
}  // namespace detail

/// The one argument of a call by name: nothing, a flag, a number, a text, a node or component, or any copyable value.
class Value {
public:
    Value() = default;
    template <class T>
    requires(!std::is_same_v<T, Value>) Value(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            content = Ref<Object>{};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            content = std::string(value);
        } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            content = static_cast<int>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            content = static_cast<float>(value);
        } else if constexpr (detail::kIsRef<T>) {
            content = Ref<Object>::FromId(value.Id());
        } else if constexpr (std::is_convertible_v<T, const Object*>) {
            content = Ref<Object>(value);
        } else {
            content = value;
        }
    }

    bool IsEmpty() const { return !content.has_value(); }

    /// The value as a T, if it is one. Whole numbers and floats convert, and a text is read as a number or flag.
    template <class T>
    std::optional<T> To() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool();
        } else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
            const std::optional<double> number = ToNumber();
            if (!number) return std::nullopt;
            if constexpr (std::is_enum_v<T>) {
                return static_cast<T>(static_cast<int>(*number));
            } else {
                return static_cast<T>(*number);
            }
        } else if constexpr (detail::kIsRef<T>) {
            const auto* object = std::any_cast<Ref<Object>>(&content);
            if (!object) return std::nullopt;
            return object->template As<std::remove_pointer_t<decltype(T{}.Pointer())>>();
        } else {
            using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
            const auto* stored = std::any_cast<Stored>(&content);
            return stored ? std::optional<T>(*stored) : std::nullopt;
        }
    }

private:
    std::optional<bool> ToBool() const;
    std::optional<double> ToNumber() const;

    std::any content;
};

}  // namespace engine
