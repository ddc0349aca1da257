#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Part of the remote control's cursor (`Kit/RemoteFinger`): draws the ring round the chosen button rather than on
/// its middle, and sets the hand's fingertip on the button's lower corner, so that neither hides the button's label or
/// price. The shown captions beside the button count as part of it, such as the name under a round icon. Where the
/// hand at its usual corner would hide another button or a text of the page, or leave the screen, it turns to the
/// corner that hides least, or to the middle of a side where every corner hides much; and where the screen ends it
/// may point a little further in along the button's edge. A button larger than `largest` (a page that is all one
/// button) keeps the ring and hand as the template has them.
class FocusRing : public Component {
public:
    static void Describe(Type<FocusRing>& type);

    Ref<Node> ring;  ///< with a Frame, the sliced ring
    Ref<Node> hand;  ///< below a node that FacesInward mirrors
    float margin = 10;         ///< from the button's edge out to the ring
    float inset = 8;           ///< from the button's corner in to the fingertip
    Vec2 fingertip{-43, 49};   ///< from the hand's middle, unmirrored
    Rect palm;                 ///< what the hand's picture draws, from its middle; its whole frame when empty
    Vec2 largest{460, 300};

private:
    void OnStarted() override;
    void Step() override;

    Vec2 authoredRing;
    Vec3 authoredHand;
    Vec3 authoredScale = Vec3::One();
};

}  // namespace lumenar
