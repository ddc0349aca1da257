#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace lumenar::local {

/// What stands in for a screen of the platform: a card over the whole game, whose time stands still meanwhile.
/// However it goes, it reports its end exactly once.
class LocalCard : public Component {
public:
    static void Describe(Type<LocalCard>& type);

    Ref<engine::Label> title;
    Ref<engine::Label> text;
    Ref<engine::Slider> progress;
    float duration = 0;  ///< real seconds until it counts as watched; 0 waits for the player

    /// `onEnd` learns whether the card was watched to its end. While one card is up, a second ends at once.
    static void ShowVideo(CallBack_Void_B onEnd) { Open("Platform/VideoCard", std::move(onEnd)); }
    static void ShowPage(const std::string& heading, const std::string& body, CallBack_Void_B onEnd);

    void Close() { Finish(false); }
    /// A card is up: it has the keys, and the panels beneath it must not act on them.
    static bool IsShown() { return static_cast<bool>(shown); }
    /// A video's card is up, which ends by itself once its time has passed.
    static bool IsVideoShown() { return shown && shown->duration > 0; }

private:
    static Ref<LocalCard> Open(std::string_view path, CallBack_Void_B onEnd);

    void Step() override;
    void OnDestroyed() override { Report(false); }
    void Finish(bool isWatched);
    void Report(bool isWatched);

    static inline Ref<LocalCard> shown;

    CallBack_Void_B onEnded;
    float elapsed = 0;
    float gameTimeScale = 1;
};

}  // namespace lumenar::local
