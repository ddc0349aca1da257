#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "core/config/NXTool.h"
#include "core/config/PathConfig.h"

namespace engine {
class Texture;
}

namespace lumenar {

/// Makes one table stand in for another.
struct ReplaceCfgItem {
    static void Describe(Type<ReplaceCfgItem>& type);

    std::string oriFileName;
    std::string replacedFileName;
    bool enable = true;
};

/// Configuration tables by name: the downloaded copy if there is one, else content/data/<name>.xml. Loading works
/// without the component, which only carries the list of replacements.
class FileUtil : public Component {
public:
    static void Describe(Type<FileUtil>& type);

    static inline Ref<FileUtil> instance;

    std::vector<ReplaceCfgItem> replaceCfgNames;

    /// The rows of a table, or none: `rows = FileUtil::loadTable<PetConfig>("pets")`.
    template <class Row>
    static std::vector<Row> loadTable(std::string_view fileName, CallBack_Void_S onUpdateCallback = {}) {
        std::vector<Row> rows;
        loadConfig(fileName, rows, std::move(onUpdateCallback));
        return rows;
    }

    /// Leaves `result` alone when there is nothing to read; a built-in table that cannot be read is a fault.
    /// `onUpdateCallback` is kept for the whole process and called when a newer copy has been installed. `isDefault`
    /// asks for the built-in table. True only when a damaged downloaded copy was deleted.
    static bool loadConfig(std::string_view fileName, const ConfigTarget& result, CallBack_Void_S onUpdateCallback = {},
                           bool isDefault = false);
    static std::string CheckReplaceFile(std::string_view oriFileName);
    /// Takes no notice of replacements. A name, like one that `loadConfig` reads, is a plain file name: one from a
    /// setting or a server never leads out of the tables' folders.
    static bool HasCfg(std::string_view cfgName);
    static void ReloadConfig(const std::string& fileName);

    static bool parseToConfig(std::string_view content, const ConfigTarget& result);
    static bool getResourceAtPath(const std::string& path, const ConfigTarget& result);
    static bool getPackageResource(std::string_view fileName, const ConfigTarget& result);

    /// The writers return false, and leave the old file, when writing failed.
    template <class T>
    static bool writeConfigToPath(const std::string& filePath, const T& info, bool encrypt = true) {
        LogWrite("File", filePath);
        return NXTool::SerializeInfo(info, filePath, encrypt);
    }
    template <class T>
    static bool writeConfigToFile(std::string_view fileName, const T& info, bool encrypt = true) {
        return writeConfigToPath(PathConfig::getFilePath(ConfigType::XML, fileName, true), info, encrypt);
    }
    template <class T>
    static bool writeConfigToTmpFile(std::string_view fileName, const T& info, bool encrypt = true) {
        const std::string path = PathConfig::getTmpFilePath(ConfigType::XML, fileName);
        LogWrite("temp File", path);
        return NXTool::SerializeInfo(info, path, encrypt);
    }
    /// Writes the enciphered form.
    static bool writeToFile(std::string_view bytes, const std::string& filePath);

    /// Makes the folder `path`, or the folder of the file `path`.
    static void makesureFileExist(const std::string& path, bool isDir);
    /// Throws std::runtime_error when the file could not be moved.
    static void MoveFile(const std::string& src, const std::string& dest);
    static std::string GetRootDir() { return PathConfig::getDirPath(ConfigType::XML); }

    using ImageCallback = std::function<void(std::shared_ptr<engine::Texture>, bool)>;
    /// The downloaded image, else the built-in one, else null.
    static void getImg(std::string_view fileName, const ImageCallback& callback);
    /// Loads the template `fileName` from a downloaded bundle.
    static Routine getAsset(std::string assetName, std::string fileName);

    /// DES with a key of eight characters, in Base64. They throw std::invalid_argument for a bad key or text.
    static std::string EncryptStr(std::string_view text, std::string_view key);
    static std::string DecryptStr(std::string_view text, std::string_view key);

private:
    void OnCreated() override;
    static void LogWrite(std::string_view kind, std::string_view path);

    engine::StringMap<std::string> replaceCfgMap;
    static inline engine::StringMap<CallBack_Void_S> updateCallbacks;
};

}  // namespace lumenar
