#include "core/config/PathConfig.h"

#include <fmt/core.h>

#include "engine/resources/Assets.h"
#include "engine/storage/SaveFolder.h"

namespace lumenar {
namespace {

struct Place {
    const char* folder;
    const char* suffix;
};

Place PlaceOf(ConfigType type) {
    switch (type) {
        case ConfigType::XML:
            return {"/XML/", ".xml"};
        case ConfigType::PREFAB:
            return {"/PREFAB/", ".vxe"};
        case ConfigType::TEXT:
            return {"/TEXT/", ""};
        case ConfigType::IMAGE:
            return {"/IMG/", ".png"};
        default:
            return {"/", ""};
    }
}

std::string FileBelow(const std::string& root, ConfigType type, std::string_view fileName) {
    const Place place = PlaceOf(type);
    return fmt::format("{}{}{}{}", root, place.folder, fileName, place.suffix);
}

}  // namespace

std::string PathConfig::PATH_DIR_LOCAL() { return engine::Assets::BakedFolder().string(); }
std::string PathConfig::PATH_DIR_EXTERN() { return engine::SaveFolder::Path().string(); }
std::string PathConfig::PATH_DIR_TEMP() { return PATH_DIR_EXTERN() + "/temp/"; }

std::string PathConfig::getFilePath(ConfigType type, std::string_view fileName, bool external) {
    return FileBelow(external ? PATH_DIR_EXTERN() : PATH_DIR_LOCAL(), type, fileName);
}

std::string PathConfig::getTmpFilePath(ConfigType type, std::string_view fileName) {
    return FileBelow(PATH_DIR_TEMP(), type, fileName);
}

std::string PathConfig::getDirPath(ConfigType type) { return PATH_DIR_EXTERN() + PlaceOf(type).folder; }
std::string PathConfig::getTmpDirPath(ConfigType type) { return PATH_DIR_TEMP() + PlaceOf(type).folder; }

}  // namespace lumenar
