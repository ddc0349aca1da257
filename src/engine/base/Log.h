#pragma once
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. An error line says nothing about the game's health; see Faults for that.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Whether lines also go to standard error. They do not at first; faults always do.
    static void SetEcho(bool echo);

    /// Returns the id that removes the listener again. Lines written by a listener reach no listener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
