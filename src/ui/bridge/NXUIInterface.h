#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "core/items/Item.h"
#include "core/items/ItemID.h"
#include "ui/bridge/UIInterface.h"

namespace lumenar {

class TextureLabel;
struct BossHurtInfo;
enum class LevelType;

enum class BossType { Boss1, Boss2, Boss3 };
enum class GameModel { None, NormalType, LevelModel, 活动 };

/// A rule of the server: when `pageId` opens, push `pageType`.
struct PushShowPage {
    int pageId = 0;
    int showCount = 0;  ///< shows left until the game is closed
    int showPercentage = 0;
    int pageType = 0;
};

/// The facade between the run and the interface, kept from the launch scene on. The game calls it instead of any
/// panel; panels reach the game through its `mInf`. It also changes scenes and keeps the interface's saved flags.
/// Role ids below 100 and equipment ids below 850 are taken as counted from there.
class NXUIInterface : public Component {
public:
    using OnMenuSceneLoaded = CallBack_Void;

    static void Describe(Type<NXUIInterface>& type);

    static inline Ref<NXUIInterface> instance;

    std::unique_ptr<UIInterface> mInf;  ///< never null; do not keep it, since the game replaces it
    GameModel gameModel = GameModel::None;
    Item acquriedToyCard;
    bool isTestPet = false;
    bool isCameraMove = false;
    bool isWidthModel = false;
    bool isCloseTowerGuid = false;
    bool isCloseSkillGuid = false;
    int SelectRoleId = 0;
    int EquipID = 850;
    CallBack_Void_B onResurrectResult;
    int acquiredToyCardDistance = -1;
    int disCheck = 1;
    bool isPre1000 = true;
    int itemid = ItemID::GameLevel;  ///< of TestAddItem
    int addCount = 1;
    bool isUseMissile = false;
    Ref<Template> textureLabel;
    Ref<Template> critTextureLabel;
    bool skillAvailable = true;
    int curChId = -1;
    LevelType curLvType{1};

    void SetUIInterface(std::unique_ptr<UIInterface> inf) { mInf = std::move(inf); }

    // Scenes.
    void GotoGameScene();
    /// Closes the loading screen's doors and loads the game scene, held back until ActivateScene.
    void GoToLevelModelScene();
    void GotoMenuScene(OnMenuSceneLoaded callback);
    float GetLevelLoadProgress() const;
    void ActivateScene();
    /// Whether the loaded scene is not the menu.
    bool IsTessel() const;

    // The run's state and its end.
    bool PauseGame() { return mInf->PauseGame(); }
    void ResumeGame() { mInf->ResumeGame(); }
    bool IsGameRunState() const { return mInf->IsGameRunState(); }
    void ReverseGameState() { mInf->ReverseGameState(); }
    void SaveGameStateAndPause() { mInf->SaveGameStateAndPause(); }
    void HandleSwipe(int swipeDir) { mInf->HandleSwipe(swipeDir); }
    void ShowResurrect();
    void PayResurrect(int position);
    void OnResurrectResult(bool result, int cif, int num);
    void PlayerResurrection();
    void PlayerCancelSurrection() { Time::SetScale(1); }
    /// Coins or diamonds; an item with id -1 when a revive has no price.
    Item CalcResurrecCost() const;
    void OnGameEnd(bool isGameWin, int point);
    void SendGameOverLog(bool result);
    void ShowRandomRolePanel(bool isfromGame);
    void UIOpenPageId(int pageId);
    static std::vector<PushShowPage> AnalysePageData(std::string_view text);
    void ShowFragGifPanel();

    // The run's values.
    int GetPlayerSingleRoundCurrency(ItemID type) const;
    int GetPlayerSingleRoundCurrencyWithAdd(ItemID type) const;
    int GetPlayerSingleRoundCurrencyAdd(ItemID type) const {
        return GetPlayerSingleRoundCurrencyWithAdd(type) - GetPlayerSingleRoundCurrency(type);
    }
    void AddPlayerSingleRoundCurrency(ItemID, int num) { mInf->addCoin(mInf->isDoubleCoin() ? 2 * num : num); }
    int GetPlayerRunScore() const;
    int GetPlayerRunScoreWithAdd() const;
    int GetPlayerRunScoreAdd() const { return GetPlayerRunScoreWithAdd() - GetPlayerRunScore(); }
    /// "01:02:05".
    std::string GetPlayerRunTime() const;
    int GetPlayerDebris() const;
    int GetItemTotalCount() const;
    int GetNextCardDistance() const;

    // Heroes and what is selected.
    void UnlockRole(int roleId, bool sendLog);
    void UpgradeRole(int roleId);
    void UpgradeMax(int roleId);
    int GetRoleLevel(int roleId) const;
    static constexpr int GetRoleMaxLevel() { return 5; }
    static constexpr int GetRolesNum() { return 6; }
    int GetPlayerMaxHealth(int roleId) const;
    void SelectRole(int roleId) { SelectRoleId = RoleItemId(roleId); }
    int GetSelectedRoleId() const { return SelectRoleId; }
    void SelectEquip(int equipId) { EquipID = equipId < 850 ? equipId + 850 : equipId; }
    int GetSelectEquip() const { return EquipID; }
    Ref<Node> GetMaxRoleModel() const { return nullptr; }
    Ref<Node> GetBoatModelByLevel(int /*level*/) const { return nullptr; }
    bool HasGotGameGifts() const;
    bool IsAllGet() const;
    /// 0 without a weapon, 1 left hand, 2 right hand, 3 both.
    int GetWeaponPos(int roleId) const;
    Ref<Node> GetItemPrefab(int itemId) const;
    /// The price id of a hero, weapon or mech; 0 for any other item.
    int GetBuyItemPrice(int itemId) const;

    // Saved flags. Those with a Mark function can only be marked as seen.
    /// The number of revives taken so far.
    int IsFirstResurrect() const;
    void SetIsFirstResurrect(int count);
    int IsFirstPlayerGif() const;
    void MarkIsFirstPlayerGif();
    bool UINewPlayerGifFirst() const;
    void MarkUINewPlayerGifFirst();
    bool IsMute() const;
    void SetIsMute(bool isMute);
    bool IsTowerTutorial() const;
    void MarkIsTowerTutorial();
    bool IsTowerSkillTutorial() const;
    void MarkIsTowerSkillTutorial();
    bool IsCallArmorTutorial() const;
    void MarkIsCallArmorTutorial();
    bool HasChooseDifficult() const;
    void MarkHasChooseDifficult();
    int UIGameDifficulty() const;
    void SetUIGameDifficulty(int difficulty);
    bool IsCgStartPlay() const { return true; }
    void SetIsCgStartPlay(bool value);
    bool UIIsTaskFirst() const;
    void MarkUIIsTaskFirst();
    int TowerPropBuyCount() const;
    void SetTowerPropBuyCount(int count);
    bool HasQihuLogin() const;
    void MarkHasQihuLogin();
    bool HasGetLevelFrag() const;

    // To the run's display; without one they do nothing.
    void OnPlayerHurt(int health);
    void SetIsShowCross(bool isShow);
    void SetCrossPosition(Vec3 position, bool isLoading, bool isFlash);
    void UpdateCross(bool isLoading, bool isFlash);
    void ShowMonsterWorld(Vec3 worldPosition, const std::string& content, float destroyTime, Vec3 scale, int talkType);
    void ShowMonsterWorldTest() { ShowMonsterWorld({-10, 0, 0}, "", 2, Vec3::One(), 0); }
    void OnLvelTargetChange(Vec3 worldPosition);
    void ShowCollectCoinAni(int itemId);
    void ShowBossHurtInfo(const BossHurtInfo& hurtInfo);
    void SetBossHealth(float curHealth, float maxHealth, BossType bType);
    void ShowBossWarning();
    void HideBossHealth();

    // Damage numbers in the scene.
    void ShowBulletDamage(int damage, Vec3 position, bool isCrit, Ref<Node> parent) {
        ShowTextureLabel(damage, position, isCrit, parent);
    }
    void ShowTextureLabel(int damage, Vec3 position, bool isCrit, Ref<Node> parent);
    void DeleteAllLabel();

    bool IsPointOnUI() const;
    int GetTopDepth() const;
    bool ShowTipUI(bool /*isWin*/) const { return false; }
    void ShowTestPetPanl() { isTestPet = true; }

    // The menu's models.
    void PlayPlayerAni();
    void PlayPetAnim(int petId);
    Routine PlayNeedPetAnim();

    // For developers.
    void TestAddItem();
    void PrintId();

    // Moments of the run for which the interface shows nothing.
    void ShowSpecialPage(int /*page*/) {}
    void SetIsShowEnemy(bool /*isShow*/) {}
    void SetEnemyPosition(Vec3 /*position*/, int /*distance*/) {}
    void SetEnemyPosition(int /*distance*/) {}
    Vec3 GetEnemyPosition() const { return {}; }
    void CallAssitById(int /*callId*/) {}
    void PlayBossAttact() {}
    void TapClickItem(int /*id*/) {}
    void ShowBlankView(float /*time*/) {}
    void ShowWaterView(float /*time*/) {}
    void Showssss() {}
    void ShowTowerAlert(int /*waveId*/, int /*monsterNum*/, int /*maxWave*/) {}
    void ShowTowerAlertTest(int /*waveId*/, int /*monsterNum*/, int /*maxWave*/) {}
    void ShowDriverButton() {}
    void ChangeTowerUIModel() {}
    void ChangeTarget() {}
    void UpdateBossBlood(float /*curBlood*/, float /*maxBlood*/) {}
    void ShowBossModelTarget() {}
    void ShowTowerTutorial() {}
    void HideSkillBtn() {}
    void ShowBossGuidUI() {}
    void CloseBossGuidUI() {}
    void ShowSenvenDay() {}
    void showsenvenday() {}

private:
    static constexpr int kMenuScene = 1, kGameScene = 2;

    static constexpr int RoleItemId(int roleId) { return roleId < ItemID::Role1 ? roleId + ItemID::Role1 : roleId; }

    void OnCreated() override;
    void OnStarted() override;
    Routine LoadGameScene();
    Routine LoadLevelBehindDoors();
    Routine LoadMenuScene();

    std::shared_ptr<engine::SceneLoad> async;
    int loadScene = kMenuScene;
    OnMenuSceneLoaded callBack;
    std::optional<std::string> openPageInformation;
    std::optional<std::vector<PushShowPage>> pushPages;
    std::vector<Ref<TextureLabel>> normalLabels;
    std::vector<Ref<TextureLabel>> critLabel;
};

}  // namespace lumenar
