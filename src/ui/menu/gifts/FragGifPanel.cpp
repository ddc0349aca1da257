#include "ui/menu/gifts/FragGifPanel.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<FragGifPanel> kRegistered;

}  // namespace

void FragGifPanel::Describe(Type<FragGifPanel>& type) {
    type.Field("rewardPos", &FragGifPanel::rewardPos)
        .Field("rewardPrefab", &FragGifPanel::rewardPrefab)
        .Field("xDis", &FragGifPanel::xDis)
        .Method("OnConfirm", &FragGifPanel::OnConfirm)
        .Method("OnClose", &FragGifPanel::OnClose);
}

void FragGifPanel::RefreshPage() {
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    levelId = levels->CurLevelID();
    const auto level = levels->getModelLevelMessage(levelId);
    // A level without a record has no gift to show.
    rewards = level ? level->GetFragArray() : std::vector<Item>();
    UI_TransformExtension::DeleteAllChild(rewardPos);
    int place = -static_cast<int>(rewards.size() / 2);
    for (const Item& item : rewards) {
        const auto cell = AddCell<ItemPrefab>(rewardPos, rewardPrefab);
        cell->Init(item);
        cell->node->SetLocalPosition({xDis * static_cast<float>(place++), 0, 0});
    }
}

void FragGifPanel::OnConfirm() {
    Holdings::Grant(rewards);
    ShowTip("恭喜你获得碎片大礼包");
    PlayerUtils::Save(fmt::format("UIHasGetLevelFrag{}", ModelLevelManager::instance()->CurLevelID()), 1);
    OnClose();
}

void FragGifPanel::OnClose() {
    NXUIInterface::instance->mInf->DoLevelComplete();
    UIManager::instance->HidePanel(PanelNames::FragGifPanel);
}

}  // namespace lumenar
