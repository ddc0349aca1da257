#pragma once
#include <string>
#include <vector>

#include "core/config/PathConfig.h"
#include "engine/reflect/ValueType.h"

namespace lumenar {

/// A file that the config server can replace. It is offered, then downloaded, then installed.
struct UpdateItem {
    static void Describe(engine::Type<UpdateItem>& type);

    bool IsDownloaded() const { return downloadVer == version; }
    bool IsInstalled() const { return localVer == version; }

    std::string fileName = "fileName";  ///< without folder and suffix
    int id = 0;
    std::string url = "url";
    int version = 1;
    int localVer = 0;
    int downloadVer = 0;
    ConfigType type = ConfigType::XML;
};

/// Files that are installed together.
struct UpdeteGroup {
    static void Describe(engine::Type<UpdeteGroup>& type);

    int groupId = 0;
    std::vector<int> groupIds;  ///< of the items
};

/// The update list, as the server sends it and as it is saved.
struct UpdateInfo {
    static void Describe(engine::Type<UpdateInfo>& type);

    UpdateItem* FindById(int id);
    UpdateItem* FindByName(std::string_view fileName);
    /// Logs and drops the items whose name could lead out of its folder, those whose address is no http or https one,
    /// and those that repeat a name or an id.
    void DropUnusableItems();

    std::string url;
    int version = 0;
    std::vector<UpdateItem> items;
    std::vector<UpdeteGroup> groups;
};

}  // namespace lumenar
