/*
 * Gathers helpers for filling grids, an interface that feeds rows to a list, and the plain
 * constants and records of the level panels. The pieces are independent of one another and keep no
 * shared state.
 */
#pragma once
#include <any>
#include <span>

#include "core/Vocabulary.h"
#include "core/items/Item.h"

/// The small tools and records of the level panels.

namespace lumenar {

/// Fills a grid with one copy of a template for each entry; the caller then fills the copies by position.
struct Extensions {
    // With isZero the copies start at scale zero, and it is up to the caller to enlarge them.
    static void AddItemToGrid(Ref<Node> t, Ref<Template> entry, std::span<const Item> items, bool isZero);
    static void AddItemToGrid(Ref<Node> t, Ref<Template> entry, std::span<const std::string> texts);
    static void AddItemToGridSetPosition(Ref<Node> t, Ref<Template> entry, std::span<const Item> items, bool isZero,
                                         float distance);
    /// 0 for a text that is no number.
    static int ToInt(std::string_view s) { return engine::ParseInt(s).value_or(0); }
    // Does nothing, so the cells stay where they are after a call.
    static void RefreshUIGrid(Ref<Node> /*t*/) {}
};

/// The source of a list's rows.
class ListAdapter {
public:
    // Virtual so that an adapter can be deleted through a pointer to this base.
    virtual ~ListAdapter() = default;

    bool isDirty = false;

    // Only raises the flag; rows are not rebuilt here, and nothing in this class lowers it again.
    void OnNotify() { isDirty = true; }
    virtual void OnItem(int index, int viewIndex, Ref<Node> row) = 0;
    virtual int getCount() const = 0;
    // The caller must cast to the exact type that the adapter stored; std::any does not convert
    // between types.
    virtual std::any getItem(int index) const = 0;
    virtual Ref<Node> getGameObejct(int index) const = 0;
    // An adapter whose rows arrive later overrides this; by default they count as ready from the
    // start.
    virtual bool isInitFinish() const { return true; }
};

// Several names share one image: AN_STAR, HEI_STAR and LevelShow_AnStar are all "star_off".
// Changing the unlit star everywhere means changing all three.
struct ConstType {
    static constexpr const char* LIANG_STAR = "star_on";
    static constexpr const char* AN_STAR = "star_off";
    static constexpr const char* HEI_STAR = "star_off";
    static constexpr const char* WIN_WORLDNAME = "icon_trophy";
    static constexpr const char* LOSE_WORLDNAME = "icon_skull";
    static constexpr const char* WIN_ICONNAME = "icon_crown";
    static constexpr const char* lOSE_ICONNAME = "heart_off";
    static constexpr const char* WIN_BACNAME = "rays";
    static constexpr const char* lOSE_BACNAME = "glow";
    static constexpr const char* VIP_LINGQU_NAME = "icon_gift";
    static constexpr const char* VIP_YILINGQU_NAME = "icon_check";
    static constexpr const char* LevelShow_AnStar = "star_off";
    static constexpr const char* LevelShow_Star = "star_on";
    static constexpr const char* PERMANENT_PHYSICAL = "无限体力";

    static constexpr int physical_coin_number = 10;
    static constexpr int physical_coin_price = 2500;
    static constexpr int physical_diamond_price = 70;
};

struct BigLevelData {
    // Values for the plain int `type` below, which the compiler does not restrict to these two.
    static constexpr int TYPE_NORMAL = 0, TYPE_ACTIVITY = 1;

    int levelID = 0;
    std::string levelName;
    int levelState = 0;
    int type = TYPE_NORMAL;
};

// Has no default constructor, so an id and a count must be given; the index starts at 0 and is set
// separately.
struct DropItem {
    DropItem(int id, int count) : Item_ID(id), Item_num(count) {}

    int Item_Index = 0;
    int Item_ID;
    int Item_num;
};

struct ModelLevel_SpecialData {
    int levelId = 0;
    int positionId = 0;
    int typeId = 0;
    int time = 0;
    int enterLevelId = 0;
};

struct DataClass {};

// Adds nothing to Component; the source file registers it as a type.
class LevelEffectControl : public Component {};

}  // namespace lumenar
