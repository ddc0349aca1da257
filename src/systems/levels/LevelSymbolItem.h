#pragma once
#include "engine/ui/Pointer.h"
#include "systems/levels/LevelPanelMessages.h"

namespace engine {
class Label;
class Material;
class Renderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace lumenar {

/// A level's marker on a 3D map.
class LevelSymbolItem : public Component, public engine::HoverListener {
public:
    static void Describe(Type<LevelSymbolItem>& type);

    ModelLevelSimpleMessage message;
    std::vector<Ref<engine::SpriteRenderer>> stars;
    Ref<engine::Label> num;
    Ref<engine::Renderer> body;
    std::shared_ptr<engine::Sprite> lightSprite, darkSprite;
    std::shared_ptr<engine::Material> lightBody, darkBody;
    Ref<Node> guidParticle;  ///< marks the newest open level

    void bindMessage(const ModelLevelSimpleMessage& msg);
    void Flush();
    void OnClickButton();
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;
};

/// Where the levels lie on a map, and the arrows between them.
class ModelLevelPosition : public Component {
public:
    static void Describe(Type<ModelLevelPosition>& type);

    std::vector<Vec2> levelNodesPos;
    Ref<Node> lparent;  ///< its children are the arrows, each with a child "Sprite"
    std::vector<Vec2> specialPos, midleLinePos;
    float Special_Length = 0;
    Ref<Node> specialParent, star, linePoint, lineParent;
    std::vector<Ref<Node>> lines, levels, specialLevels;

    void refreshLine();
};

}  // namespace lumenar
