#pragma once
#include <map>
#include <optional>

#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// The source of a draw. The names are part of the saved keys.
enum class OpenEggFrom { NONE, 装备, 炮台, 宠物 };
enum class LotteryType { 单抽, 十连抽 };

/// A row of "openEggCfg": a list of rewards.
struct OpenEggItem {
    static void Describe(Type<OpenEggItem>& type);

    void Parse();

    int id = 0;
    int itemId = 0;               ///< its sequence; 0 is the single draw's
    int type = 0;                 ///< an `OpenEggFrom`
    std::string content = "1_1";  ///< "id_count_level" entries; the single draw reads the level as a weight
    std::vector<Item> items;
};

/// A row of "openEggPriceCfg".
struct OpenEggPriceCfg {
    static void Describe(Type<OpenEggPriceCfg>& type);

    void Parse();

    int type = 0;
    std::string priceInNormal = "1_20";
    std::string priceInSuper = "1_160";
    Item superPrice, normalPrice;
};

/// What the lottery asks of its result panel.
struct OpenEggParam {
    enum class OpenEggReason { NONE, 解锁物品, 升级物品 };

    OpenEggParam() = default;
    OpenEggParam(int itemId, int fragmentId, int fragmentNums, bool isOnlyOnce, OpenEggReason reason)
        : itemId(itemId), fragmentId(fragmentId), fragmentNums(fragmentNums), reason(reason), isOnlyOnce(isOnlyOnce) {}

    int itemId = 0;  ///< the sequence of a ten draw
    int fragmentId = 0;
    int fragmentNums = 0;
    OpenEggReason reason = OpenEggReason::NONE;
    bool isOnlyOnce = false;
    CallBack_I_Void canContinue;
    CallBack_Void_B OnResult;
};

/// The egg system's host; nothing is asked of it.
class OpenEggInf {
public:
    virtual ~OpenEggInf() = default;
};

/// The lottery's draws. One from a source or sequence without rows is logged and gives nothing.
class OpenEggManager {
public:
    static OpenEggManager& Instance();

    std::map<int, std::shared_ptr<OpenEggPriceCfg>> priceMap;  ///< by source

    void Initialize(std::unique_ptr<OpenEggInf> inf);
    void LoadConfig();
    void OnCfgUpdate(const std::string& table);
    static void CreateDefaultCfg();

    /// The ten draw: the rows of a sequence in turn, across restarts.
    std::shared_ptr<OpenEggItem> GetOpenEggItem(int from, int itemId);
    int GetCursor(int from, int itemId) const;
    void AddCursor(int from, int itemId);
    /// The single draw, by weight.
    std::optional<Item> GetSingleItem(int from) const;

private:
    const Rows<OpenEggItem>* FindSequence(int from, int itemId) const;

    std::map<std::pair<int, int>, Rows<OpenEggItem>> items;  ///< by source and sequence
    std::unique_ptr<OpenEggInf> mInf;
};

}  // namespace lumenar
