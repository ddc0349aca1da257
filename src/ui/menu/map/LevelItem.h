#pragma once
#include "core/Callbacks.h"
#include "systems/levels/LevelPanelMessages.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

/// A level's button on the map, with the two segments of the way to the next one.
class LevelItem : public Component {
public:
    static void Describe(Type<LevelItem>& type);

    Ref<engine::Picture> levelStatus;  ///< the base
    Ref<engine::Picture> typeIcon;
    Ref<Node> BossModelPos;
    Ref<Node> BossLevelIcon;
    Ref<engine::Label> levelIdLabel;
    Ref<engine::Picture> line, line2;  ///< from the node and from the bend; unturned, they point up
    std::vector<Ref<engine::Picture>> stars;
    Ref<Node> closeObj;  ///< the lock
    int levelId = 0;
    Ref<engine::Label> levelNumSelect, levelNumUnselect;
    Ref<Template> newLevelEffectPrefab, rotBacPrefab;
    Ref<Node> newLevelEffect;
    Ref<Node> middlePos;  ///< the bend
    Ref<LevelItem> lastLevel;
    bool isShowBossEffect = false;
    CallBack_Void callBack;
    Ref<Node> spFinger;
    float normalcale = 0.8f;  ///< the scale at which the segments are drawn
    int lineWidth = 22;
    Ref<Node> rotBac;
    ModelLevelSimpleMessage mes;
    Ref<engine::Picture> openLine1, openLine2;

    void RefreshLevel();
    /// As the node looks while `newestLevel` is the newest open one.
    void RefreshLevel(int newestLevel);
    void RefreshLine(Ref<LevelItem> next);
    void RefreshLine() {}
    /// Lights the way to the next node, then calls back.
    void PlayNextLevelTween(CallBack_Void onLit, Ref<LevelItem> previous);
    void StartGame();

    void RefreshStars();
    void SetLevelNums(bool isLast);
    void ShowNewLevelEffect();
    void ShowLastLvelTextAni();
    void HideLastLevelAni();
    void ShowOpenNewEffect() {}
    Ref<engine::Picture> AddOpenLine(Ref<engine::Picture> segment);
    void ResetOneLine(Ref<engine::Picture> segment, Vec2 start, Vec2 end);
    /// Degrees anticlockwise from straight up.
    static float GetAngle(Vec2 start, Vec2 end);

private:
    void RefreshTypeIcon();
    void ShowBoss();
    void OpenStartPage();
    Routine LightTheWay();
};

/// The map's entry to a chapter's challenge.
class SpecialLevelItem : public Component {
public:
    static void Describe(Type<SpecialLevelItem>& type);

    int ChId = 1;

    void OpenChallenge();
};

}  // namespace lumenar
