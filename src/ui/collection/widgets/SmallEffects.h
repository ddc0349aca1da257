#pragma once
#include <optional>

#include "core/Vocabulary.h"

namespace engine {
class Picture;
}

/// Effects that the templates of the collection panels may carry.
namespace lumenar {

/// A background that falls for ever: a piece that has left at the bottom goes above the one before it.
class BacLoop : public Component {
public:
    static void Describe(Type<BacLoop>& type);

    std::vector<Ref<Node>> bac;
    float BacMoveSpeed = 1;
    float YPositionForMoveTop = -497;

private:
    void Step() override;
};

/// Sweeps a slanted strip across a picture, without pause. Through the strip shows a copy that stays in place.
class FlashUI : public Component {
public:
    static void Describe(Type<FlashUI>& type);

    Ref<Node> objRoot;
    Ref<engine::Picture> imageMask;
    Ref<engine::Picture> imageTexture;  ///< a child of the strip
    float onceTime = 1;
    float peraddx = 0;  ///< units a second
    float posx = 0;

    void initPosition();

private:
    void OnEnabled() override { initPosition(); }
    void Step() override;
    /// A sweep of no time would send the strip to infinity, so it stays put.
    bool IsComplete() const { return objRoot && imageMask && imageTexture && onceTime > 0; }
    float Reach() const;
};

/// Gives its node another scale and place on a tablet's screen.
class PictureRectTransformAdaptive : public Component {
public:
    static void Describe(Type<PictureRectTransformAdaptive>& type);

    Vec3 m_IpadSize, m_IpadPos;
    bool is_Ipad = false;  ///< not read: the screen decides

private:
    void OnCreated() override;
};

class UIPKModelShowPanel : public Component {
public:
    static constexpr const char* Name = "PKModelShowPanel";
};

struct UISpriteTools {
    /// No quality has a sprite of its own.
    static std::optional<std::string> GetQualitySprite(int /*quality*/) { return std::nullopt; }
};

}  // namespace lumenar
