#pragma once
#include <span>

#include "core/Callbacks.h"
#include "ui/collection/OpenUIFrom.h"
#include "ui/collection/widgets/PageDots.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class OnGameEvent;

/// GameEventDispatcher's addListener or removeListener, so that a panel lists its events once.
using ListenerChange = void (*)(std::string_view tag, const OnGameEvent& handler);

/// What the catalogues of the heroes' own gear share: each has one piece for each hero, in the heroes' order.
class GearPage : public IptvPanel {
public:
    std::vector<Ref<engine::Picture>> Nodes;  ///< a dot for each piece
    OpenUIFrom enterFrom = OpenUIFrom::UISelectRole;
    CallBack_Void closeCallback;  ///< resumes the run that the page was opened from
    Ref<Node> getFreeDiamondBtn;

    static void Describe(Type<GearPage>& type);
    static void ShowPurse(Ref<engine::Label> coins, Ref<engine::Label> diamonds);

protected:
    static void ShowSeconds(Ref<engine::Label> label, float seconds);
    /// The text of a language key, then `ending`.
    static void Tell(std::string_view key, const std::string& ending = {});

    bool IsOnTop() const;
    void ShowDots(int firstId, int count, int shownId, DotSize size) const;
    /// The hub opens on the hero of the piece at `index`, or on the first when that lies outside the catalogue.
    void ReturnToOpener(int index, int count) const;
};

}  // namespace lumenar
