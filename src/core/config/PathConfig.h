#pragma once
#include <string>
#include <string_view>

namespace lumenar {

enum class ConfigType { NONE, XML, PREFAB, TEXT, IMAGE };

/// Where replaceable files lie. "External" is the save folder, into which updates are installed.
class PathConfig {
public:
    /// The read-only folder of built-in assets.
    static std::string PATH_DIR_LOCAL();
    static std::string PATH_DIR_EXTERN();
    /// Downloads wait here until their whole group has arrived.
    static std::string PATH_DIR_TEMP();

    static std::string getFilePath(ConfigType type, std::string_view fileName, bool external);
    static std::string getTmpFilePath(ConfigType type, std::string_view fileName);
    static std::string getDirPath(ConfigType type);
    static std::string getTmpDirPath(ConfigType type);
};

}  // namespace lumenar
