#pragma once
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class Control;
}

namespace lumenar {

/// The base of the panels: while one is enabled, the TV edition's remote control can move through its buttons.
/// A panel that overrides OnEnabled or OnDisabled calls this class's first.
class IptvPanel : public Component {
public:
    static void Describe(Type<IptvPanel>& type);

    /// Left empty in a template, it holds all of the panel's buttons and toggles, also those made later: the
    /// templates do not list their buttons, and many panels build theirs from content when they open.
    std::vector<Ref<engine::Control>> buttonList;
    int defaultButtonIndex = 0;
    /// Names the first choice where the list is not written out, so that no index is known to the template;
    /// it goes before `defaultButtonIndex`.
    Ref<engine::Control> defaultButton;
    Ref<Node> fingerContainer;

    virtual void RegisterNavigation();
    virtual void UnregisterNavigation();

    /// On the first frame of a key's press; true when the panel has dealt with the key itself.
    virtual bool OnPressedLeft() { return false; }
    virtual bool OnPressedRight() { return false; }
    virtual bool OnPressedUp() { return false; }
    virtual bool OnPressedDown() { return false; }
    virtual bool OnPressedConfirm() { return false; }
    /// On each later frame of it.
    virtual void OnHoldLeft() {}
    virtual void OnHoldRight() {}
    virtual void OnHoldUp() {}
    virtual void OnHoldDown() {}
    virtual void OnHoldConfirm() {}
    virtual void Cancel() {}

    /// Whether that button is active and on the screen.
    bool CheckButtonEnable(int index) const;
    void FindAllButtons();
    /// Appends the buttons made since, unless the template gave the list.
    void FindNewButtons();

    /// Whether the panel is still coming up: a dialog while its plate grows in, a page in its first moment. A panel
    /// sells nothing then, for the press would be the second of two on the button that opened it (the remote's confirm
    /// lands on the panel's first choice, a finger on what opens under it) and would buy unseen.
    bool IsOpening() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { UnregisterNavigation(); }

private:
    bool findsOwnButtons = false;
    float enabledAt = 0;  ///< real seconds
};

}  // namespace lumenar
