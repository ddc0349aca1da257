#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}  // namespace engine

namespace lumenar {

struct ItemCountChangeEvent;

/// The lucky wheel: a ticket spins the needle, which is then brought to rest on the prize drawn at the start.
class LotteryUI : public IptvPanel {
public:
    static constexpr int kTicket = 1801;

    static void Describe(Type<LotteryUI>& type);

    static void Show();
    /// The number, from 1, of the prize for a roll from 0 to 99.
    int AwardForRoll(int roll) const;
    void IOSGetAward(int index) const;

    /// In the wheel's order, which its template shows: an item id and a count joined by "_", and the chance of each
    /// in 100. 31, 300, 500 and 850 stand for any pet, device, wings or weapon.
    std::vector<std::string> iosAwards{"2_5000", "1_20",   "31_1",  "1_5",    "1801_1", "850_1",
                                       "1_100",  "300_1", "1801_5", "500_1", "2_1000", "1_1000"};
    std::vector<float> iosProbabilities{5, 20, 10, 5, 0.1f, 10, 5.9f, 6, 6, 6, 6, 20};

    Ref<Node> objNeedle;  ///< unturned it points up; the prizes follow clockwise from there
    bool startRot = false;
    bool isAdjust = false;
    bool isRotating = false;
    std::vector<Ref<Component>> iosButtons;
    Ref<Node> probabilityPanel;
    Ref<engine::Label> textLotteryTicket;
    float speed = 5;  ///< degrees a frame
    float rotTime = 0;
    int targetAward = 1;

    void OnClickStartBtn();
    void OnClickBuyLotteryTicket();
    void OnClickShowProbabilityPanel();
    void OnClickHideProbabilityPanel();
    void OnClose();
    void EndRotate() { startRot = false; }
    void SetIOSButtonEnable(bool enable);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Step() override;
    void ShowTickets();
    void TurnNeedle(float degrees);
    Routine Adjust();

    std::optional<engine::Preferences::Together> spinning;  ///< the ticket is saved with its prize
};

/// Sells a ticket for the wheel.
class IosBuyLotteryTicketUI : public IptvPanel {
public:
    static void Describe(Type<IosBuyLotteryTicketUI>& type);

    static void Show();

    Ref<engine::Label> textDescribe;
    int m_PayConfigID = 72;

    void Refresh();
    void OnClickBuyBtn();
    void OnClickIosVideoBtn();
    void OnClose();
};

}  // namespace lumenar
