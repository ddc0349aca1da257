#pragma once
#include <optional>
#include <span>

#include "core/Vocabulary.h"
#include "core/items/PayPos.h"

namespace lumenar {

class Item;
struct ItemCountChangeEvent;

enum class LogType {
    死亡日志 = 1,
    消费日志 = 2,
    产出日志 = 5,
    临时日志 = 6,
    点击日志 = 7,
    页面跳转日志 = 8,
    界面展示日志 = 10
};

enum class PayReason { Buy = 1, Unlock_Level = 2, Upgrade_Weapon = 3, Upgrade_Role = 4 };

/// The purpose of a spend.
struct PayLogInfo {
    static PayLogInfo copy(const PayLogInfo& obj) { return obj; }
    bool operator==(const PayLogInfo&) const = default;

    int type = 0;  ///< a PayReason
    int itemId = 0;
    int level = 0;  ///< that the spend leads to, or -1
    int pos = 0;
    std::string extra;
    int time = 0;  ///< seconds since the application started
    PayPos path{};
};

/// Builds the analytics records. Sending needs no instance; the component adds a record for every spend of coins or
/// diamonds. Without a network only page records are sent.
class LogSender : public Component {
public:
    static inline PayLogInfo curPayLog;

    void Initialize();

    /// `from` is the screen and `to` the button or page chosen.
    static void SendPageLog(bool isPage, std::string_view from, std::string_view to, std::string_view mark = {});
    static void OnPageChangeEvent(std::string_view from, std::string_view to, std::string_view mark) {
        SendPageLog(true, from, to, mark);
    }
    static void SendStartGameLog() { sendPlayLog(-100); }
    static void sendPlayLog(bool isSuccess) { sendPlayLog(isSuccess ? 1 : 0); }
    static void sendPlayLog(int code);
    /// An `itemId` below 1 means the item of the stored purpose.
    static void sendConsumeLog(int cost, int costItemId, int itemId);
    static void SendCollectInfo(const Item& item, int type);
    static void SendCollectInfo(std::span<const Item> items, int type);
    static void sendCurrencyCostLog(int /*itemID*/, float /*distance*/) {}
    static void WriteToScreen(std::string_view /*message*/) {}
    static void InitLog(LogType type);
    static void SendLog(LogType type);

    /// Call it just before a spend, whose record then carries the purpose.
    static void SaveIntentPayInfo(PayReason reason, int itemId, int itemLevel, int param2, PayPos path,
                                  std::string_view extra = {});
    static const PayLogInfo& LastPayInfo() { return curPayLog; }
    std::string getExtraData();

    static bool IsHaveInternet();
    /// What the run is played with, or else what the spend is for, as numbers joined by "_".
    static std::string ParseHeroId(bool isGaming);
    static int MaxLevel();
    /// -9999 outside a run.
    static int CurLevel();

    void OnItemCountListener(const ItemCountChangeEvent& event);
    void OnStartGameListener() {}

    int logCount = 0;

private:
    void OnDestroyed() override;

    float lastTime = 0;
    std::optional<PayLogInfo> lastPayInfo;
};

}  // namespace lumenar
