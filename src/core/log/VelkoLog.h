#pragma once
#include <array>

#include "core/Vocabulary.h"

namespace lumenar {

/// The log of the game code: joins any values into one time-stamped line for the engine's log and the on-screen
/// console. `VelkoLog::Log("speed", 5)` writes " [speed]  [5] [时间: 12:34.5678]".
class VelkoLog {
public:
    template <class... Args>
    static void Log(const Args&... args) {
        PrintLog(engine::LogLevel::Info, args...);
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        PrintLog(engine::LogLevel::Warning, args...);
    }
    template <class... Args>
    static void Error(const Args&... args) {
        PrintLog(engine::LogLevel::Error, args...);
    }

    template <class... Args>
    static void PrintLog(engine::LogLevel type, const Args&... args) {
        if (!isOpen || sizeof...(Args) == 0) return;
        strBuild.clear();
        (AddItem(args), ...);
        FinishLine(type);
    }

    template <class T>
    static void AddItem(const T& obj) {
        strBuild += " [";
        AddValue(obj);
        strBuild += "] ";
    }

    static bool IsOpen() { return isOpen; }
    static void Open() { isOpen = true; }
    static void Close() { isOpen = false; }

private:
    template <class T>
    static void AddValue(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            AddObject(nullptr);
        } else if constexpr (std::is_convertible_v<T, const char*> && std::is_pointer_v<T>) {
            // A null text is a null value like any other; appending it as text would read through no memory.
            value ? void(strBuild += value) : AddObject(nullptr);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            strBuild += value;
        } else if constexpr (std::is_convertible_v<T, const engine::Object*>) {
            AddObject(value);
        } else if constexpr (requires { value.Target(); }) {
            AddObject(value.Target());
        } else if constexpr (requires { value.has_value(); }) {
            value ? AddValue(*value) : AddObject(nullptr);
        } else if constexpr (requires { std::begin(value); }) {
            constexpr bool isArray = std::is_array_v<T> || requires { std::tuple_size<T>::value; };
            AddElements(isArray ? "Array:" : "List:", value);
        } else if constexpr (std::is_enum_v<T>) {
            strBuild += engine::EnumName(value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) {
            strBuild += engine::ToText(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            strBuild += fmt::format("{}", value);
        } else {
            AddVector(value);
        }
    }

    template <class Range>
    static void AddElements(std::string_view heading, const Range& range) {
        strBuild += heading;
        const char* separator = "";
        for (const auto& element : range) {
            strBuild += std::exchange(separator, ",");
            AddItem(element);
        }
    }

    static void AddObject(const engine::Object* object);
    static void AddVector(Vec2 vector);
    static void AddVector(Vec3 vector);
    static void AddVector(Quat rotation);
    static void FinishLine(engine::LogLevel type);

    static inline std::string strBuild;
    static inline bool isOpen = true;
};

}  // namespace lumenar
