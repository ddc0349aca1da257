#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Named texts that whoever installs the game may set, such as server addresses. They come from the `name=value`
/// lines of "settings.txt" in the save folder; `--set name=value` wins over the file.
class Settings {
public:
    /// The fallback when nobody has set the name.
    static std::string Get(std::string_view name, std::string_view fallback = {});

    /// For this process only.
    static void Set(std::string_view name, std::string_view value);
    /// `Set` from "name=value"; false when the text has another form.
    static bool Assign(std::string_view assignment);
    /// Takes back every `Set`.
    static void ClearOverrides();
    /// The next `Get` reads the file again.
    static void ForgetFile();
};

}  // namespace engine
