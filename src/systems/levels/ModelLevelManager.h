#pragma once
#include <map>
#include <optional>

#include "core/events/GameEvent.h"
#include "engine/base/DateTime.h"
#include "systems/common/Rows.h"
#include "systems/levels/LevelPanelMessages.h"

namespace lumenar {

enum class EnterGameResult { Success, Last_Level_Not_Complete, Lock_Physical, Lock_Star };

/// The one row of "model_level_config".
struct ModelLevelConfig {
    static void Describe(Type<ModelLevelConfig>& type);

    /// Loaded at first use.
    static ModelLevelConfig& instance();

    int endLessPayConfigId = 30;
    int physicPayConfigId = 29;
    int physicAdd = 10;
};

/// A row of "SpecialLevelConfig": a chapter's challenge.
struct SpecialLevelConfig {
    static void Describe(Type<SpecialLevelConfig>& type);

    void InitData();
    const std::vector<Item>& GetExtraRewards() const { return rewardsList; }

    int ChId = 0;
    int LevelId = 0;
    int ChCount = 0;  ///< wins that fill the bar
    int MainRewardId = 0;
    std::string ExtraRewards;
    std::vector<Item> rewardsList;
};

struct UI_LevelDegreeBuyEvent : GameEvent {
    static constexpr const char* Evt_Tag = "UI_LevelDegreeBuyEvent";
    explicit UI_LevelDegreeBuyEvent(int levelId) : GameEvent(Evt_Tag), levelId(levelId) {}

    int levelId;
};

/// The numbered levels of the map: which may be entered, and what a run's result earns. It outlives the scenes.
class ModelLevelManager : public Component {
public:
    static constexpr const char* FILE_NAME = "ModelLevelData";

    static void Describe(Type<ModelLevelManager>& type);

    /// The scene's manager, or none.
    static Ref<ModelLevelManager> instance();

    static inline int m_SetLevelCount = 30;  ///< the most levels that the unlock counter opens
    static inline bool isLevelListNew = false;

    bool isDebug = false;     ///< every level may be entered
    int OPEN_MORE_LEVEL = 3;  ///< levels that the list shows beyond the newest open one
    int curLevelID = 0;
    int uiShowLevelId = -1;
    int chapterLevelNums = 5;
    int m_SetUnlockLevel = 0;
    bool isLevelNew = false;
    Rows<SpecialLevelConfig> specialLevelMessage;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);

    int CurLevelID() const { return curLevelID; }
    void SetCurLevelID(int level) { curLevelID = level; }

    // The levels.
    /// Of the map; the challenges, from level 201 on, do not count.
    int getLevelNumber() const;
    int getLevelLength() const { return getLevelNumber(); }
    std::vector<int> getLevelIds() const;
    /// Null for an unknown level.
    std::shared_ptr<ModelLevelMessage> getModelLevelMessage(int level) const;
    std::shared_ptr<ModelLevelMessage> getModelLevelMessage() const { return getModelLevelMessage(curLevelID); }
    ModelLevelSimpleMessage getModelLevelSimpleMessage(int level) const;
    std::vector<ModelLevelSimpleMessage> getAllLevelMessage() const;
    ModelLevelShowMessage getLevelShowMessage() const;
    /// None without a current level.
    std::optional<ModelLevelGameMessage> getModelLevelGameMessage(bool other = false) const;
    int getLevelStarNumer(int level) const;
    int getAllStarNumbers() const;
    /// The newest open level.
    int getNextChanllegeLevel() const;
    int lastLevelIndex() const { return getNextChanllegeLevel(); }
    int getPlayerVipLevel() const;

    // Playing.
    EnterGameResult enterGame();
    /// Pays the rewards and records the run. A death is the result -1.
    GameOverMessage gameOverAndGetReward(int resultNum);
    ChallengeFailedResultMessage challengeFailed(int resultNum) const;
    /// True when the result earns EVERY star.
    bool isChallegeFail(int resultNum) const;
    void getRewardByItems(const std::vector<Item>& items);
    void GetStarReward(int starNum);
    void getVIPModelLevelReward();
    void GameFinish(float time);
    void UpdateGameUI(float /*point*/) {}
    void UpdateBossBlood(float /*curBlood*/, float /*maxBlood*/) {}
    void GameDead(float /*point*/) {}
    void GameTimeOver(float /*point*/) {}
    void UpdateVIPFromResultPanle() {}

    // Chapters. A full last chapter is followed by an empty one, and a chapter's last level counts to the next.
    int GetBigLevelCount() const { return getLevelNumber() / chapterLevelNums + 1; }
    std::string GetBigLvelName(int i) const { return fmt::format("第{}关", i); }
    int GetNowChapter() const { return curLevelID / chapterLevelNums + 1; }
    int GetChapterLevelNumber(int index) const;
    int GetChapterSoecialNum(int /*index*/) const { return 5; }
    int FirstLevelInChapter(int index) const { return chapterLevelNums * (index - 1) + 1; }
    int GetLastLevelInChapter(int index) const { return FirstLevelInChapter(index) + GetChapterLevelNumber(index) - 1; }

    // Stamina.
    int getPhysicalNumber() const;
    int getMaxPhysicalNumber() const;
    int getRemainTimeForRecoverPhysicalInt() const;
    /// "4:05".
    std::string getRemainTimeForRecoverPhysicalString() const;
    bool buyPhysical(int point);
    bool buyPermanent();
    bool isPermanent() const;

    // Challenges.
    void LoadSpecialLevelConfig();
    void OnSpecialCfgUpdateResult(const std::string& cfgName);
    std::shared_ptr<SpecialLevelConfig> GetSpecialMessage(int id) const;
    /// Plays left today.
    int SpecialLvChCount() const;
    void SetSpecialLvChCount(int count);
    engine::DateTime SpeLvChTime() const;
    void SetSpeLvChTime(engine::DateTime day);
    int GetSpeLvCompCount(int chId) const;
    void SetSpeLvCompCount(int chId, int count);
    /// 1 once the chapter's reward has been taken.
    int GetSpeLvState(int chId) const;
    void SetSpeLvState(int chId);
    void CreateSpecialLevelConfig();

    // What the map's panels remember.
    int GetUILvelShowStar(int level) const;
    void SetUILvelShowStar(int level, int starNum);
    bool IsCurLevelDegreeBuyed(int level = -1) const;
    int GetCurLevelDegree() const;
    void BuyCurLvelDegree(int degree);
    bool IsFirstEnterGameLevelPanel() const;
    /// Marks the panel as entered, whatever the value.
    void SetIsFirstEnterGameLevelPanel(bool value);
    int LastSpecialIndex() const;
    void SetLastSpecialIndex(int index);
    int RolePropertyTouchCount() const;
    void SetRolePropertyTouchCount(int count);

    // Names and templates of the map.
    static std::string GetTypeNmae(LevelType type);
    static std::string levelCloseBac() { return "gq_tuopan_blue"; }
    static std::string levelOpenBac() { return "gq_tuopan_yellow"; }
    static std::string levelSpecialBac() { return "gq_tuopan_blue"; }
    static std::string levelOpenLine() { return "gq_jiantou"; }
    static std::string levelCloseLine() { return "gq_jiantou"; }
    static std::string levelNowLine() { return "gq_jiantou"; }
    static Ref<Template> GetPushCard() { return Templates::Load("UI/PushCard"); }
    static Ref<Template> GetRolePropertyEffect() { return Templates::Load("UI/RolePropertyEffect"); }

    // For developers.
    void Test() { isDebug = true; }
    void ShowAllLevel() { OPEN_MORE_LEVEL = getLevelNumber(); }
    void UnlockTheLevel();
    void UnLockAllLevel();

private:
    void OnCreated() override { node->KeepAcrossScenes(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void LoadLevels();

    std::map<int, std::shared_ptr<ModelLevelMessage>> levelMessages;
    /// An unknown level is logged once, not at every look-up of a panel that keeps asking for it.
    mutable std::optional<int> reportedUnknownLevel;
};

}  // namespace lumenar
