#pragma once
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Stands for the current Android activity in an argument list.
struct JavaActivity {
    bool operator==(const JavaActivity&) const = default;
};

/// An argument or a result; the first alternative is null, or no result.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaActivity>;

/// A missing class or method, arguments or a result of the wrong type, or a failure on the Java side.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle to a class of the `JavaBridge`: `JavaClass("com.example.Api").Call<int>("count", "coins", 3)`.
class JavaClass {
public:
    /// Throws `JavaException` when nobody has defined the class.
    explicit JavaClass(std::string_view name);

    const std::string& Name() const { return name; }

    /// Calls a static method. A null result reads as the default value of `Result`.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const {
        const std::vector<JavaValue> arguments{Pack(args)...};
        [[maybe_unused]] const JavaValue result = Invoke(method, arguments);
        if constexpr (!std::is_void_v<Result>) {
            if (const auto* value = std::get_if<Result>(&result)) return *value;
            if (std::holds_alternative<std::monostate>(result)) return {};
            throw JavaException(name + "." + std::string(method) + " returns another type");
        }
    }

    JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) const;

    /// Adds a static method, whose signature is that of the callable. Several may share a name; of those that fit
    /// a call's arguments, the last one added answers.
    template <class Callable>
    JavaClass& Method(std::string_view method, Callable body) {
        AddOverload(method, Adapt(std::function(std::move(body))));
        return *this;
    }

    /// Gives nothing when the arguments do not fit.
    using Overload = std::function<std::optional<JavaValue>(std::span<const JavaValue>)>;

private:
    template <class T>
    static JavaValue Pack(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    template <class Result, class... Args>
    static Overload Adapt(std::function<Result(Args...)> body) {
        return [body = std::move(body)](std::span<const JavaValue> arguments) -> std::optional<JavaValue> {
            if (arguments.size() != sizeof...(Args)) return std::nullopt;
            return Apply(body, arguments, std::index_sequence_for<Args...>());
        };
    }

    template <class Result, class... Args, std::size_t... I>
    static std::optional<JavaValue> Apply(const std::function<Result(Args...)>& body,
                                          [[maybe_unused]] std::span<const JavaValue> arguments,
                                          std::index_sequence<I...>) {
        if (!(std::holds_alternative<std::decay_t<Args>>(arguments[I]) && ...)) return std::nullopt;
        if constexpr (std::is_void_v<Result>) {
            body(std::get<std::decay_t<Args>>(arguments[I])...);
            return JavaValue();
        } else {
            return Pack(body(std::get<std::decay_t<Args>>(arguments[I])...));
        }
    }

    void AddOverload(std::string_view method, Overload overload);

    std::string name;
};

/// The Java side as the game sees it: a table of classes with static methods, which answer by messages.
class JavaBridge {
public:
    /// Makes the class if it is new: `Define("com.example.Api").Method("count", [](const std::string&, int) {...})`.
    static JavaClass Define(std::string_view className);
    static bool HasClass(std::string_view className);

    /// In a later frame, calls `method` with `text` on the components of the active node of that name.
    static void Answer(std::string nodeName, std::string method, std::string text);

    using Observer =
        std::function<void(std::string_view className, std::string_view method, std::span<const JavaValue> arguments)>;
    /// Sees every call before it is made.
    static void Observe(Observer observer);

    /// Forgets all classes, the observer and the answers still on their way.
    static void Reset();
};

}  // namespace engine
