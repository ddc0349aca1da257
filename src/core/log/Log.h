#pragma once
#include <exception>

#include "core/Vocabulary.h"

namespace lumenar {

/// A bit mask.
enum class PrintLogLevel { NONE = 0, Debug = 1, Warining = 2, Error = 4, ALL = 7 };

constexpr PrintLogLevel operator|(PrintLogLevel a, PrintLogLevel b) {
    return static_cast<PrintLogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

/// The log of the services: silent until `SetPrintLogTypes` opens a level. With more than one argument the first is
/// a format: `Log::d("level {}", id)`. What must always be written goes to `engine::Log`.
class Log : public Component {
public:
    static void SetPrintLogTypes(PrintLogLevel mask);

    static void d(std::string_view message);
    static void w(std::string_view message);
    static void e(std::string_view message);
    /// An exception carries no stack trace, so this writes what it says.
    static void e(const std::exception& exception) { e(exception.what()); }

    template <class First, class... Rest>
    static void d(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        if (isShownDebug) d(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void w(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        if (isShownWarning) w(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void e(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        if (isShowError) e(fmt::format(format, first, rest...));
    }

private:
    void OnCreated() override;

    static inline bool isShownDebug = false;
    static inline bool isShownWarning = false;
    static inline bool isShowError = false;
};

}  // namespace lumenar
