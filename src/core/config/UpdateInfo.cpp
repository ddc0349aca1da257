#include "core/config/UpdateInfo.h"

#include "core/Vocabulary.h"
#include "engine/storage/Files.h"

namespace lumenar {

void UpdateItem::Describe(Type<UpdateItem>& type) {
    type.Field("fileName", &UpdateItem::fileName)
        .Field("id", &UpdateItem::id)
        .Field("url", &UpdateItem::url)
        .Field("version", &UpdateItem::version)
        .Field("localVer", &UpdateItem::localVer)
        .Field("downloadVer", &UpdateItem::downloadVer)
        .Field("type", &UpdateItem::type);
}

void UpdeteGroup::Describe(Type<UpdeteGroup>& type) {
    type.Field("groupId", &UpdeteGroup::groupId).Field("groupIds", &UpdeteGroup::groupIds);
}

void UpdateInfo::Describe(Type<UpdateInfo>& type) {
    type.Field("url", &UpdateInfo::url)
        .Field("version", &UpdateInfo::version)
        .Field("items", &UpdateInfo::items)
        .Field("groups", &UpdateInfo::groups);
}

UpdateItem* UpdateInfo::FindById(int id) {
    const auto found = std::ranges::find(items, id, &UpdateItem::id);
    return found == items.end() ? nullptr : &*found;
}

UpdateItem* UpdateInfo::FindByName(std::string_view fileName) {
    const auto found = std::ranges::find(items, fileName, &UpdateItem::fileName);
    return found == items.end() ? nullptr : &*found;
}

// The list comes from the server: its names become paths on this device and its addresses are fetched, and the
// lookups by name and by id need each to be unique.
void UpdateInfo::DropUnusableItems() {
    for (UpdateItem& item : std::exchange(items, {})) {
        if (!engine::Files::IsPlainName(item.fileName)) {
            engine::Log::Error(fmt::format("The update skips \"{}\": it is no plain file name", item.fileName));
        } else if (!item.url.starts_with("http://") && !item.url.starts_with("https://")) {
            engine::Log::Error(fmt::format("The update skips \"{}\": its address is not on the web", item.fileName));
        } else if (FindByName(item.fileName) || FindById(item.id)) {
            engine::Log::Error(fmt::format("The update skips \"{}\": its name or id is repeated", item.fileName));
        } else {
            items.push_back(std::move(item));
        }
    }
}

}  // namespace lumenar
