#pragma once
#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Label;
}

namespace lumenar {

struct ItemCountChangeEvent;

/// Invoked with the number of the page.
using PageChangeEvent = engine::EventList;

/// Keeps two labels showing the player's coins and diamonds.
class PlayerAssetUI : public Component {
public:
    static void Describe(Type<PlayerAssetUI>& type);

    Ref<engine::Label> textCoin;
    Ref<engine::Label> textDiamond;

    void Refresh();

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnDestroyed() override;
    void OnItemCountChangeEvent(const ItemCountChangeEvent& event);
};

/// A button that tells the press and the release apart.
class CustomBtnItem : public Component, public engine::PressListener {
public:
    static void Describe(Type<CustomBtnItem>& type);

    engine::EventList OnBtnDown;
    engine::EventList OnBtnUp;

    void OnPointerDown(const engine::PointerEvent&) override { OnBtnDown.Invoke(); }
    void OnPointerUp(const engine::PointerEvent&) override { OnBtnUp.Invoke(); }
};

}  // namespace lumenar
