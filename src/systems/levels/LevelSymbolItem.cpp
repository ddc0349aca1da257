/*
 * Paints a level's marker on a 3D map and turns the arrows between the levels. `bindMessage`
 * stores the level's message and `Flush` draws the marker from it, so the marker changes when it
 * is bound or flushed, not by itself when progress changes. A click writes the level's id to
 * `ModelLevelManager`, whose calls then work on that level. The arrows depend on the stored
 * positions alone.
 */
#include "systems/levels/LevelSymbolItem.h"

#include <numbers>
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "systems/levels/ModelLevelManager.h"

namespace lumenar {

namespace {

const Register<LevelSymbolItem, ModelLevelPosition> kRegistered;

constexpr float kHoverScale = 1.3f;

/// An arrow that is not turned points left.
float ArrowAngle(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    if (way.x == 0 || (way.x < 0 && way.y == 0)) return -90;
    // `atan` yields angles between -90 and 90, enough for a way to the left; a way to the right
    // needs half a turn more. For (1, 1) the slope is 45 and the result -135, which turns a left
    // arrow to the upper right.
    const float slope = std::atan(way.y / way.x) * 180 / std::numbers::pi_v<float>;
    if (way.x < 0) return slope;
    return way.y >= 0 ? slope - 180 : slope + 180;
}

}  // namespace

void LevelSymbolItem::Describe(Type<LevelSymbolItem>& type) {
    type.Field("stars", &LevelSymbolItem::stars)
        .Field("num", &LevelSymbolItem::num)
        .Field("body", &LevelSymbolItem::body)
        .Field("lightSprite", &LevelSymbolItem::lightSprite)
        .Field("darkSprite", &LevelSymbolItem::darkSprite)
        .Field("lightBody", &LevelSymbolItem::lightBody)
        .Field("darkBody", &LevelSymbolItem::darkBody)
        .Field("guidParticle", &LevelSymbolItem::guidParticle)
        .Method("OnClickButton", &LevelSymbolItem::OnClickButton);
}

void LevelSymbolItem::bindMessage(const ModelLevelSimpleMessage& msg) {
    message = msg;
    Flush();
}

void LevelSymbolItem::Flush() {
    num->SetText(engine::ToText(message.id));
    // A body without materials of its own still draws one section, with its class's usual material.
    const int sections = std::max(static_cast<int>(body->SharedMaterials().size()), 1);
    for (int i = 0; i < sections; ++i) body->SetSharedMaterial(message.isOpen ? lightBody : darkBody, i);
    for (int i = 0; i < std::ssize(stars); ++i) {
        // The row shows as a whole or not at all: with 2 stars the first two are lit and the rest
        // dark, with 0 all are hidden.
        stars[i]->node->SetActive(message.starNumber > 0);
        stars[i]->sprite = i < message.starNumber ? lightSprite : darkSprite;
    }
    guidParticle->SetActive(message.id == ModelLevelManager::instance()->getNextChanllegeLevel());
}

void LevelSymbolItem::OnClickButton() { ModelLevelManager::instance()->SetCurLevelID(message.id); }
void LevelSymbolItem::OnPointerEnter(const engine::PointerEvent&) { node->SetLocalScale(Vec3::One() * kHoverScale); }
void LevelSymbolItem::OnPointerExit(const engine::PointerEvent&) { node->SetLocalScale(Vec3::One()); }

void ModelLevelPosition::Describe(Type<ModelLevelPosition>& type) {
    type.Field("levelNodesPos", &ModelLevelPosition::levelNodesPos)
        .Field("lparent", &ModelLevelPosition::lparent)
        .Field("specialPos", &ModelLevelPosition::specialPos)
        .Field("midleLinePos", &ModelLevelPosition::midleLinePos)
        .Field("Special_Length", &ModelLevelPosition::Special_Length)
        .Field("specialParent", &ModelLevelPosition::specialParent)
        .Field("star", &ModelLevelPosition::star)
        .Field("linePoint", &ModelLevelPosition::linePoint)
        .Field("lineParent", &ModelLevelPosition::lineParent)
        .Field("lines", &ModelLevelPosition::lines)
        .Field("levels", &ModelLevelPosition::levels)
        .Field("specialLevels", &ModelLevelPosition::specialLevels)
        .Method("refreshLine", &ModelLevelPosition::refreshLine);
}

void ModelLevelPosition::refreshLine() {
    // Arrow i runs from position i to i + 1, so the last position has none. Four positions and
    // five children turn three arrows; with no positions the count is -1 and the loop is skipped.
    const int arrows = std::min(lparent->ChildCount(), static_cast<int>(levelNodesPos.size())) - 1;
    for (int i = 0; i < arrows; ++i) {
        lparent->Child(i)->FindChild("Sprite")->SetLocalEuler({0, 0, ArrowAngle(levelNodesPos[i], levelNodesPos[i + 1])});
    }
}

}  // namespace lumenar
