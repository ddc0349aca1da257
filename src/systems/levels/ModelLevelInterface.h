/*
 * Lets the level mode and its panels call the game's interface through an abstract class, without
 * knowing the panels behind it. Calls go through the one pointer in `ModelLevelUIController`,
 * which is null until an implementation is installed.
 */
#pragma once
#include <memory>
#include <optional>

#include "systems/levels/PushMessage.h"

namespace lumenar {

// Declarations suffice for types passed by reference; `PushMessage` is returned by value and needs
// its header.
struct ChallengeFailedResultMessage;
struct StoryClass;

/// What the level mode and its panels ask of the interface.
class ModelLevelInterface {
public:
    // The `unique_ptr` below deletes the implementation through this base, which requires a
    // virtual destructor.
    virtual ~ModelLevelInterface() = default;

    virtual void EnterModelLevel() = 0;
    virtual void GameOver() = 0;
    virtual void UpdatePlayer(bool isFirstTime) = 0;
    virtual void ContinueGame() = 0;
    virtual void ChallengeZeroStar() = 0;
    virtual bool shouldShowHelp() = 0;
    virtual void GamePanelOnClose() = 0;
    virtual void SendGameOverLog(bool result) = 0;
    virtual void StopBGMWhenModelLevelGameOver() = 0;
    virtual void BackModelLevelListAndShow() = 0;
    virtual void PlayGameResultVoice(bool isWin) = 0;
    virtual void SetResurrectMessage(const ChallengeFailedResultMessage& message) = 0;
    virtual void ShowRolePropertyUI() = 0;
    virtual std::optional<PushMessage> GetPushMessage(int levelId, int Position) = 0;
    virtual void GameFinish(float point) = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void PlayStorySound(int soundId) = 0;
    virtual void PlayStarReward(int index) = 0;
    virtual void ShowEquipGifUI() = 0;
    virtual void ShowStoryPanel(const StoryClass& sc) = 0;
};

// Owns the implementation: installing another one destroys the former.
struct ModelLevelUIController {
    /// The data controller installs it at start.
    static inline std::unique_ptr<ModelLevelInterface> ModelLevelImpl;
};

}  // namespace lumenar
