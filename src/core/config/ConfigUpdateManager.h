#pragma once
#include <optional>

#include "core/Vocabulary.h"
#include "core/config/UpdateInfo.h"

namespace lumenar {

/// Replaces built-in tables by newer ones from the config server: downloads them to a temporary folder, installs them
/// group by group and has their owners reload. A failure is logged, and tried again at the next start.
class ConfigUpdateManager : public Component {
public:
    /// The setting that holds the server's base address. While it is empty nothing is updated.
    static constexpr std::string_view kServerSetting = "config-server";
    static constexpr std::string_view KEY_CONFIG_VERSION = "_x_p_o_";
    static constexpr std::string_view KEY_VERSION = "_cfg_m_";

    static inline Ref<ConfigUpdateManager> instance;

    /// Once, when the blackboard holds `CONFIG_VERSION` and `GAME_APP_ID`.
    void Initialize();
    /// Whether the list or a file is still on its way.
    bool IsUpdating() const { return pendingDownloads > 0; }

    static std::string getUpdateFileRootPath(ConfigType type, std::string_view fileName, bool external, bool isTmp);
    /// The version saved under a tag such as `KEY_CONFIG_VERSION`, or 0.
    static int getCurVersion(std::string_view tag);
    /// Writes a sample list for whoever runs the server.
    static void CreateDefaultConfig();

private:
    void OnCreated() override;

    bool HasSavedItems() const { return mLastUpdateInfo && !mLastUpdateInfo->items.empty(); }
    void MarkStaleInstalls();
    Routine CheckUpdateList();
    void Merge(UpdateInfo offered);
    void CollectGroups();
    void compare();
    void CompareItem(UpdateItem& item);
    Routine DownloadItem(int itemId);
    void CheckUpdateResult(UpdateItem& item);
    bool IsComplete(const UpdeteGroup& group);
    void TryReloadConfig(UpdateItem& item);
    void SaveList() const;

    std::string UPDATE_FIEL_URL_ROOT;
    std::string defaultFileName = "updateConfig";
    std::optional<UpdateInfo> mLastUpdateInfo;
    UpdateInfo builtInList;
    std::vector<UpdeteGroup> mGroups;
    int curVer = 0;  ///< of the saved list
    int newVer = 0;  ///< as the server announced it
    int pendingDownloads = 0;
};

}  // namespace lumenar
