#include "core/config/FileUtil.h"

#include "core/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"

namespace lumenar {
namespace {

using engine::Files;

const Register<FileUtil> kRegistered;

/// The replacements must stand before any other component loads a table.
constexpr int kCreationOrder = -1000;

std::string BuiltInPath(std::string_view name) { return fmt::format("data/{}", name); }

std::string DocumentIn(const std::string& resource, const std::string& name) {
    try {
        const std::optional<std::string> deciphered = NXTool::Decipher(resource);
        Log::w("{} {}", name, deciphered ? "文件启用加密" : "文件没有加密");
        if (deciphered && !deciphered->empty()) return *deciphered;
    } catch (const std::exception& error) {
        Log::e("{} 解析出错 : {}", name, error.what());
    }
    return resource;
}

void LoadBuiltIn(const std::string& name, const ConfigTarget& result) {
    const auto resource = engine::Assets::ReadText(BuiltInPath(name));
    if (!resource || resource->empty()) return;
    const std::string content = DocumentIn(*resource, name);
    // Like any table, one that holds a DOCTYPE is refused unread.
    if (engine::Contains(content, "!DOCTYPE")) {
        engine::Faults::Report(fmt::format("the built-in table {} holds a DOCTYPE", name));
        return;
    }
    try {
        result.read(engine::XmlElement::Parse(content, BuiltInPath(name) + ".xml"));
    } catch (const std::exception& error) {
        Log::e("OpenSerializedInfoByContent error : {}", error.what());
        engine::Faults::Report(error.what());
    }
}

}  // namespace

void ReplaceCfgItem::Describe(Type<ReplaceCfgItem>& type) {
    type.Field("oriFileName", &ReplaceCfgItem::oriFileName)
        .Field("replacedFileName", &ReplaceCfgItem::replacedFileName)
        .Field("enable", &ReplaceCfgItem::enable);
}

void FileUtil::Describe(Type<FileUtil>& type) {
    type.Field("replaceCfgNames", &FileUtil::replaceCfgNames).StepOrder(kCreationOrder);
}

void FileUtil::OnCreated() {
    node->KeepAcrossScenes();
    instance = this;
    for (const ReplaceCfgItem& item : replaceCfgNames) {
        if (!item.enable || item.oriFileName.empty() || item.replacedFileName.empty()) continue;
        if (!replaceCfgMap.try_emplace(item.oriFileName, item.replacedFileName).second) {
            engine::Log::Error(
                fmt::format("The table {} is replaced twice; later entries are ignored", item.oriFileName));
            return;
        }
    }
}

bool FileUtil::loadConfig(std::string_view fileName, const ConfigTarget& result, CallBack_Void_S onUpdateCallback,
                          bool isDefault) {
    const std::string name = CheckReplaceFile(fileName);
    if (!Files::IsPlainName(name)) {
        engine::Log::Error(fmt::format("No table is read for \"{}\": it is no plain file name", name));
        return false;
    }
    if (onUpdateCallback) updateCallbacks[name] = std::move(onUpdateCallback);

    const std::string downloaded = PathConfig::getFilePath(ConfigType::XML, name, true);
    const bool hasCopy = !isDefault && Files::Exists(downloaded);
    if (hasCopy) {
        if (NXTool::OpenSerializedInfo(downloaded, result)) return false;
        Log::d("{} 更新配置文件损坏", name);
        Files::Remove(downloaded);
    }
    LoadBuiltIn(name, result);
    return hasCopy;
}

std::string FileUtil::CheckReplaceFile(std::string_view oriFileName) {
    if (instance) {
        if (const auto found = instance->replaceCfgMap.find(oriFileName); found != instance->replaceCfgMap.end()) {
            Log::d("replaceFile : {} to {}", oriFileName, found->second);
            return found->second;
        }
    }
    return std::string(oriFileName);
}

bool FileUtil::HasCfg(std::string_view cfgName) {
    if (!Files::IsPlainName(cfgName)) return false;
    return Files::Exists(PathConfig::getFilePath(ConfigType::XML, cfgName, true)) ||
           engine::Assets::ReadText(BuiltInPath(cfgName));
}

void FileUtil::ReloadConfig(const std::string& fileName) {
    const auto found = updateCallbacks.find(fileName);
    if (found == updateCallbacks.end()) return;
    // A copy, because reloading replaces the entry.
    const CallBack_Void_S reload = found->second;
    try {
        reload(fileName);
    } catch (const std::exception& error) {
        Log::e(error);
    }
}

bool FileUtil::parseToConfig(std::string_view content, const ConfigTarget& result) {
    return NXTool::OpenSerializedInfoByContent(content, result);
}

bool FileUtil::getResourceAtPath(const std::string& path, const ConfigTarget& result) {
    const auto content = Files::Read(path);
    if (!content) Log::d("getPackageResource error : {} cannot be read", path);
    return content && parseToConfig(*content, result);
}

bool FileUtil::getPackageResource(std::string_view fileName, const ConfigTarget& result) {
    return getResourceAtPath(fmt::format("{}/Resources/{}.xml", PathConfig::PATH_DIR_LOCAL(), fileName), result);
}

bool FileUtil::writeToFile(std::string_view bytes, const std::string& filePath) {
    return NXTool::WriteDocument(bytes, filePath, true);
}

void FileUtil::makesureFileExist(const std::string& path, bool isDir) {
    const Files::Path folder = isDir ? Files::Path(path) : Files::Path(path).parent_path();
    if (folder.empty()) return;
    if (const auto made = Files::MakeFolder(folder); !made) engine::Log::Error(made.error);
}

void FileUtil::MoveFile(const std::string& src, const std::string& dest) {
    if (const auto moved = Files::Move(src, dest); !moved) throw std::runtime_error(moved.error);
}

void FileUtil::LogWrite(std::string_view kind, std::string_view path) { Log::d("Write config to {} : {}", kind, path); }

}  // namespace lumenar
