#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/Vocabulary.h"
#include "core/items/Item.h"

namespace lumenar {

/// Coins, a fragment and a toy card.
using TresureBoxContents = std::array<std::optional<Item>, 3>;

/// A component that opens treasure boxes.
class IOpenTresureBox {
public:
    virtual ~IOpenTresureBox() = default;
    virtual void SendCardToServer() = 0;
    virtual void GetItems(const TresureBoxContents& items) = 0;
};

/// Decides whether a treasure box lies on the road, and what one holds. The server may replace its tables.
class ItemDropMgr : public Component {
public:
    /// A row for each box level: the chances, in percent, of each entry of the item table.
    using DropTable = std::vector<std::vector<int>>;

    struct Tables {
        /// Whether every row that can be drawn, and every entry in it, exists.
        bool IsConsistent() const;

        std::vector<std::string> TresureBoxItemTable;  ///< "id_count", or "0" for nothing
        std::vector<int> TresureBoxNumTable;           ///< the most boxes for each row
        std::array<DropTable, 3> dropTables;           ///< in the order of TresureBoxContents
    };

    static void Describe(Type<ItemDropMgr>& type);

    static inline Ref<ItemDropMgr> instance;
    static constexpr float BoxDropRate = 10;  ///< percent
    static inline float boxDropRate = BoxDropRate;

    int randomCardNum = 10;  ///< owned cards from which cards drop after a revive too
    int cardMinDis = 1000;
    int cardMaxDis = 2000;
    Tables tables = BuiltInTables();

    static void LevelInit();
    static bool IsDropBox() { return static_cast<float>(Random::Int(0, 100)) < boxDropRate; }

    static int ownBox();
    static void SetOwnBox(int count);
    static void AddBox() { SetOwnBox(ownBox() + 1); }
    static int GetBoxCount() { return ownBox(); }

    int CardMinDistance() const { return cardMinDis; }
    int CardMaxDistance() const { return cardMaxDis; }
    int GetNextCardDistance() const { return Random::Int(cardMinDis, cardMaxDis); }

    void OnGotPackageListData();
    /// A set that would not be consistent is logged and leaves the tables as they were.
    void InitDropListTable(const Json& jsonData);

    /// The opener gets the contents at once, or after ServerCallback when a card needs the server's consent.
    void OpenTresureBox(Ref<IOpenTresureBox> value);
    void ServerCallback(bool value);
    std::optional<Item> GetDropItem(std::span<const int> dropTable);
    static int GetDropItemID(std::span<const int> dropTable);
    void CallGame() {}

private:
    static Tables BuiltInTables();

    void OnCreated() override;

    bool waitServerCallback = false;
    TresureBoxContents DropItems;
    Ref<IOpenTresureBox> openTresurBoxTarget;
};

}  // namespace lumenar
