#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace lumenar {

class MonsterControl;

/// One band of a health bar.
struct HPBarLevel {
    static void Describe(Type<HPBarLevel>& type);

    float levelStartHp = 0;  ///< an owner with more full health than this has the band
    Color levelColor;
};

/// A health bar in the world. Health is split into coloured bands, and a second layer trails behind each hit. Values
/// are shares of full health.
class HPBarCtrl : public Component {
public:
    static void Describe(Type<HPBarCtrl>& type);

    Ref<engine::Renderer> rendererHP;
    Ref<engine::SpriteRenderer> dikuang;  ///< the frame, if any
    std::vector<HPBarLevel> hpbarLevels;  ///< lowest first
    Vec3 offSet;
    float hideTime = 1;
    bool isProtectObjHPBar = true;  ///< it never fades
    float scalefactor = 0.01f;      ///< growth for each unit of depth between the two distances
    float minDis = 100;
    float maxDis = 600;

    Ref<MonsterControl> master;

    void Init();
    void SetHPLevels(float fullHp);
    void SetMaster(Ref<MonsterControl> monster, float value);
    /// Also hides the bar.
    void SetInitValue(float curvalue, float targetvalue);
    /// Also shows the bar.
    void SetValue(float value);
    float GetScaleByDisToCamera() const;

private:
    void OnCreated() override { Init(); }
    void Step() override;

    Color BandColor(int band) const;
    void SetAlpha(float alpha);
    void FaceCamera();

    /// The camera seen first, which the bar keeps facing.
    bool FindCamera();

    Ref<Node> camTrans;
    std::shared_ptr<engine::Material> matHP;
    Vec3 oriLocalScale;
    // One band until the owner says otherwise: the protected NPC and monsters placed as obstacles never do, and no
    // band at all would divide by zero.
    int fullLevel = 1;
    float eachLevelRate = 1;
    int curHpLevel = 0;
    float curValue = 0;  ///< trails the target
    float targetValue = 0;
    float showTime = 0;
};

}  // namespace lumenar
