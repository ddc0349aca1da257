#pragma once
#include <memory>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/collection/OpenUIFrom.h"
#include "ui/framework/panels/IptvPanel.h"
#include "ui/menu/unlocks/AchieveItem.h"

namespace engine {
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace lumenar {

class Hearts;
class Item;
class OnGameEvent;
class PetAnimsCtrl;
class PetAttribute;
class PetManager;
class PriceItem;
class SimpleTweenAni;
class SkillDisplayItem;
class SplineMoveAni;
struct ItemCountChangeEvent;
struct PetUpgradeChangeEvent;
struct UISliderEvent;

/// The catalogue of the pets: it sells, upgrades and evolves them and chooses the one that rides along. The systems do
/// the spending; the page follows their events. It stays pooled, and listening, while hidden.
///
/// Levels come in stages of five: the first is reached by evolving, and each of the others improves one skill.
class PetChooseUI : public IptvPanel {
public:
    static void Describe(Type<PetChooseUI>& type);

    static inline Ref<PetChooseUI> instance;

    /// `callback` runs when a panel that was opened from a run closes.
    static void Show(int petId, OpenUIFrom from, int depth, CallBack_Void callback);

    Ref<AchieveItem> achieveItem;
    AchieveBuy achieveBuy;
    int petId = -1;
    std::shared_ptr<PetAttribute> petAttribute;
    Ref<PetManager> petManager;
    const Item* petItem = nullptr;
    Ref<engine::Label> DiamondCount, CoinCount, PetName, TargetRoleName, PetDesLbl;
    Ref<engine::Picture> PetQualityIcon;
    std::vector<Ref<engine::Picture>> Nodes;  ///< a dot for each pet
    Ref<Node> BuyInfo, UpInfo;  ///< each has a tween from its place for a missing pet to that for an owned one
    Ref<PriceItem> BuyPrice, UpgradePrice, OneKeyEvoPrice, EvoPrice, PriceBtnBott;
    Ref<Node> BtnBuy, BtnUpgrade, BtnEvo, BtnUnLock, BtnOneKeyEvo;
    Ref<engine::Label> UpBtnLbl;
    std::vector<Ref<SkillDisplayItem>> SkillItems;
    Ref<engine::Label> SkillName, SkillDes, SkillType, SkillLevel, BottomBtnLbl;
    Ref<Hearts> LevelStarts;
    Ref<engine::Slider> stepsBar;  ///< shown for a level that takes several payments, as their progress
    Ref<engine::Picture> CurQuality, NextQuality;
    Ref<Node> BtnBottom, MaxAttribute, ModelShow, MoveStar;
    std::vector<Vec3> StarTargetPos;            ///< by skill
    std::vector<Ref<SplineMoveAni>> StarPaths;  ///< by skill; each ends in OnStarMoveEnd
    Ref<engine::Picture> BoatImg;
    Ref<Node> UpEffect, UpgradeEffect, MaxIcon, DownloadPart;
    Ref<Node> curQuad, nextQuad, maxQuad;
    /// These stand in for a model that is not downloaded.
    Ref<engine::Picture> PetModelImg, curPetImg, nextPetImg, maxPetImg;
    Ref<engine::Label> textBuyBtn;
    Ref<PetAnimsCtrl> petAnisCtrl;  ///< the showroom sets it
    float tempPlayTime = 3;         ///< until the select pose is replayed
    int prePetId = 0;               ///< the pet on the comparison stage
    Ref<SimpleTweenAni> buyInfoAni, upInfoAni;
    int selectSkillIndex = 0;
    OpenUIFrom enterFrom = OpenUIFrom::UISelectRole;
    bool isStarAni = false;
    bool isUpgrade = false;  ///< the next refresh selects the skill that has grown
    bool isFirstUpToMax = false;
    CallBack_Void closeCallback;
    Ref<Node> getFreeDiamondBtn;

    void RefreshPage();
    void RefreshCurrency();
    void RefreshBuyAttribute();
    void RefreshSkillItem();
    int getCurSkillIndex() const { return selectSkillIndex; }
    void setCurSkillIndex(int index);
    Ref<PetAnimsCtrl> CreatePetModel(Ref<Node> cPos, bool playSelect);

    void OnNextClick() { Page(true); }
    void OnPreClick() { Page(false); }
    void OnRotateBtnDown(bool isRight);
    void OnRotateBtnUp();
    void OnClickSkill(int displayId);
    void OnClose();

    void OnUnLockPetClick();
    void WatchVideoUnLockPet();
    void OnBuyPetClick(const std::string& _Pos);
    void OnUpgradeClick();
    void OnEvoPet();
    /// Buys a pet that is not owned.
    void OneKeyUpgrade(const std::string& _pos);
    void OnStarMoveEnd();
    void OnBoatClick();
    void closeNotice(bool isConfirmed);
    void OnDownloadPet();
    void DownloadEnd();

private:
    static constexpr int kStageLevels = 5;
    static constexpr int kUnlockVideo = -13;

    /// The skill that reaching this level improves; none for the first level of a stage.
    static std::optional<int> SkillImprovedAt(int level);
    static void LogButton(std::string_view button, std::string_view remark);

    void OnCreated() override;
    void OnDestroyed() override;
    void Step() override;
    void Listen(void (*change)(std::string_view tag, const OnGameEvent& handler));

    bool OwnsPet() const;
    bool HasModel() const;
    int PriceId() const;
    /// Whether a growth is still being shown. Until the page refreshes after an evolution its evolve button stays up,
    /// and a second press would buy another evolution at a level that is not the end of a stage.
    bool IsBusy() const { return isStarAni || isEvolving; }

    void initPage();
    void Page(bool isNext);
    void ShowPet();
    void SelectGrownSkill();
    void RefreshPetInfo();
    void RefreshCommonPart();
    void RefreshMaxView();
    void RefreshEvolveView();
    void RefreshUpgradeView();
    void RefreshComparison();
    void RefreshBoat();
    bool ChangesOwnership() const;
    void playTopPartAni(bool playAni, bool showUpInfo);
    void ShowCondition();

    void RideAlong();
    void FlyStar(int skill);
    void PlayGrowth(void (PetAnimsCtrl::*pose)(int));
    Routine RefreshAfterEvolution();
    static Routine LoadPet(int id);

    void OnSliderListener(const UISliderEvent& event);
    void OnItemCoutEvent(const ItemCountChangeEvent& event);
    void OnPetUpCountChange(const PetUpgradeChangeEvent& event);

    bool isEvolving = false;
};

}  // namespace lumenar
