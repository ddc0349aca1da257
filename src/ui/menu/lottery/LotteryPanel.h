#pragma once
#include "systems/eggs/OpenEggManager.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

class PriceItem;

/// The two priced buttons that both pages of the egg draw have.
class EggDrawPage : public IptvPanel {
public:
    static void Describe(Type<EggDrawPage>& type);

    Ref<PriceItem> normalPrice, superPrice;

protected:
    void OnEnabled() override;
    void BuyDraw(LotteryType type, std::string_view page, CallBack_Void onBought) const;
};

/// Sells a single draw or ten.
class LotteryPanel : public EggDrawPage {
public:
    static void Describe(Type<LotteryPanel>& type);

    void OnNormalLottery() { Draw(LotteryType::单抽, 0); }
    void OnSuperLottery() { Draw(LotteryType::十连抽, 1); }
    void OnClose();

private:
    void Draw(LotteryType type, int sequence) const;
};

/// Grants a draw's prizes and lays them out. It is made anew for every draw.
class LotteryResultPanel : public EggDrawPage {
public:
    static void Describe(Type<LotteryResultPanel>& type);

    static inline Ref<LotteryResultPanel> instance;

    static void Show(LotteryType type, OpenEggFrom from, OpenEggParam param);

    LotteryType lotteryType = LotteryType::单抽;
    OpenEggFrom from = OpenEggFrom::NONE;
    OpenEggParam pamara;
    Ref<Node> rewardContainer;
    Ref<Template> rewardPrefab;
    Vec3 danPos{0, -300, 0};
    Vec3 tenPos{-200, -200, 0};  ///< of the first of ten
    float aniDuration = 0.2f;
    float rewardXDis = 100, rewardYDis = 100;
    int oneLineCount = 5;
    std::shared_ptr<OpenEggItem> openInfos;
    bool isAni = false;

    void OnNormal() { DrawAgain(LotteryType::单抽, -1); }
    void OnSuper() { DrawAgain(LotteryType::十连抽, 1); }
    void OnClose();
    Vec3 GetTargetPos(int index) const;

private:
    void OnCreated() override { instance = this; }
    void DrawAgain(LotteryType type, int sequence);
    Routine DrawOne();
    Routine DrawTen();
    void FlyPrize(const Item& prize, Vec3 place);
};

}  // namespace lumenar
