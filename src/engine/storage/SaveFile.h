#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/Files.h"

namespace engine {

struct SaveData {
    using Value = std::variant<std::string, int, float>;

    std::string deviceId;
    std::map<std::string, Value, std::less<>> values;
};

/// The preferences on disk: a checksummed file and the generation before it.
class SaveFile {
public:
    static constexpr const char* kCurrentName = "save.dat";
    static constexpr const char* kPreviousName = "save.previous";

    explicit SaveFile(const std::filesystem::path& folder);

    /// The newest whole generation, or an empty save. A damaged file is renamed out of the way and kept. A write that
    /// was cut off after its temporary file was whole is finished first.
    SaveData Load();
    FileResult Store(const SaveData& data) const;

    /// The contents of a save file; none unless it is whole.
    static std::optional<SaveData> Decode(std::string_view bytes);

private:
    void SetAside(const std::filesystem::path& damaged);

    std::filesystem::path current;
    std::filesystem::path previous;
    FileResult setAsideResult;  ///< after a failure nothing is stored, as that would overwrite the damaged file
};

}  // namespace engine
