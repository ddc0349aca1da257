#pragma once
#include "core/Vocabulary.h"
#include "systems/levels/ModelLevelInterface.h"

namespace lumenar {

/// Carries out what the level mode asks of the interface. The level mode owns it.
class LevelModelInterface : public ModelLevelInterface {
public:
    void EnterModelLevel() override;
    void ContinueGame() override;
    void ChallengeZeroStar() override;
    /// For the first hero at his first level.
    bool shouldShowHelp() override;
    void SendGameOverLog(bool result) override;
    void StopBGMWhenModelLevelGameOver() override;
    std::optional<PushMessage> GetPushMessage(int levelId, int Position) override;
    void GameFinish(float point) override;
    void PlayStorySound(int soundId) override;
    void ShowStoryPanel(const StoryClass& sc) override;
    void OnMenuLoaded();

    void GameOver() override {}
    void UpdatePlayer(bool) override {}
    void UpdatePlayer() {}
    void GamePanelOnClose() override {}
    void BackModelLevelListAndShow() override {}
    void PlayGameResultVoice(bool) override {}
    void SetResurrectMessage(const ChallengeFailedResultMessage&) override {}
    void ShowRolePropertyUI() override {}
    void PauseGame() override {}
    void ResumeGame() override {}
    void PlayStarReward(int) override {}
    void ShowEquipGifUI() override {}
    void ShowSpecialPage(int /*page*/) {}
};

class LevelModelInit : public Component {};

}  // namespace lumenar
