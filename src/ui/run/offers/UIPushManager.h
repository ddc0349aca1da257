#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "systems/levels/PushMessage.h"

namespace lumenar {

/// A row of "PushItemConfig": what to recommend before and after one level. A recommendation that no longer makes
/// sense for the player gives way to a random one that does.
struct PushItem {
    static constexpr int kBeforeLevel = 0, kAfterWin = 1, kAfterFailure = 2;

    static void Describe(Type<PushItem>& type);
    /// The kinds that make sense now.
    static std::vector<PushMessageType> GetRandomType(int position);
    static std::string GetPositionDes(PushMessageType type);

    std::optional<PushMessage> GetPushMessage(int position) const;
    int GetItemID(PushMessageType pushType) const;
    /// These two give `pm` the kind's usual text when they replace what was asked for.
    static PushMessageType GetPushType(std::optional<PushMessageType> pushType, int position, PushMessage& pm);
    static int GetPushId(PushMessageType pushType, int itemid, PushMessage& pm);

    int levelId = 0;
    bool isRandom = false;
    int beforePushType = 0;
    int successPushType = 0;
    int failPushType = 0;
    int roleId = 0;
    int levelDegree = 0;
    int propertyId = 0;
    int priceId = 0;
    std::string befroeDes, successDes, failDes, cardDes;
};

/// Holds the recommendations of all levels, for the life of the game.
class UIPushManager : public Component {
public:
    static inline Ref<UIPushManager> instance;

    std::vector<PushItem> pItems;

    void Initialize();
    void OnCfgUpdateResult(const std::string& name);
    std::optional<PushMessage> GetPushMessage(int levelID, int position) const;
    /// The first row of that level, or null.
    const PushItem* GetItem(int levelId) const;
    static std::vector<PushMessageType> GetRandomType() { return PushItem::GetRandomType(PushItem::kAfterWin); }
    /// -1 when nothing makes sense, 0 for -1.
    static int GetPushType(int pushType);

    // For authoring: they write the table.
    static void CreatePushConfig();
    void CreateConfigBy();

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
