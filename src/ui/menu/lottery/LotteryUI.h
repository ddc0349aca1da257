#pragma once
#include <optional>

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
    static int AwardForRoll(int roll);
    static void IOSGetAward(int index);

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
