#pragma once
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/tween/Tweens.h"

/// Texts drawn as one picture for each character.
namespace lumenar {

/// A centred label sits three quarters of a cell to the left of its node; layouts allow for it.
enum class AlignmentType { left, center, right };

/// In a panel: each character shows the sprite named `spriteName` followed by it.
class UI_SpriteLabel : public Component {
public:
    static void Describe(Type<UI_SpriteLabel>& type);

    std::string spriteName;
    Ref<Node> imagePrefab;
    int xSpace = 0;
    AlignmentType alignment = AlignmentType::left;

    void ShowContent(const std::string& content);
    void ShowLabel() { CreateLabel(); }
    void CreateLabel();

private:
    std::string mText;
};

/// In the scene: a number that floats away and hides, ready for reuse. It reads from its front.
class TextureLabel : public Component {
public:
    static void Describe(Type<TextureLabel>& type);

    std::vector<Ref<Node>> nums;  ///< the digits 0 to 9, then "-"
    float fontScale = 0;
    float xSpace = 0;
    AlignmentType alignment = AlignmentType::left;
    bool isHiden = false;
    Color fontColor;
    float lifeTime = 1;
    float startOX = 1;  ///< how far it may jump when shown
    float startOY = 1;
    float offsetX = 2;  ///< how far it may float
    float offsetY = 2;

    void ShowContent(const std::string& content);
    void ShowContent(const std::string& content, Color color);
    void CreateLabel();

private:
    void OnEnabled() override;
    void Step() override;
    Vec3 RandomOffset(float across, float up) const;

    std::string mText;
    float currentLife = 0;
    engine::TweenHandle floating;
};

}  // namespace lumenar
