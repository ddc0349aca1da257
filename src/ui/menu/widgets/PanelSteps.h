#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEventDispatcher.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace engine {
class Picture;
}  // namespace engine

namespace lumenar {

// Steps that the menu's side games share.

void ShowTip(const std::string& text);
/// Opens a panel well above the top one.
void ShowOnTop(const std::string& panelName);
/// Sets the sprite, and makes its longer side `size`.
void ShowIcon(Ref<engine::Picture> image, std::string_view spriteName, float size);
/// A component's handler hears every change of an item's count for as long as the component lives.
void ListenToItems(const OnGameEvent& handler);

template <class Cell>
Ref<Cell> AddCell(Ref<Node> parent, Ref<Template> cell) {
    return UI_TransformExtension::AddChild(parent, cell)->Get<Cell>();
}

/// On a button that does nothing but open a panel.
class PanelLink : public Component {
public:
    static void Describe(Type<PanelLink>& type);

    std::string panelName;

    void Open();
};

}  // namespace lumenar
