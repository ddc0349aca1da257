#include "platform/local/LocalCard.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace lumenar::local {

const Register<LocalCard> kRegistered;

void LocalCard::Describe(Type<LocalCard>& type) {
    // Before the panels, which must not get the back key that closes the card.
    type.StepOrder(-100).Field("title", &LocalCard::title)
        .Field("text", &LocalCard::text)
        .Field("progress", &LocalCard::progress)
        .Field("duration", &LocalCard::duration)
        .Method("Close", &LocalCard::Close);
}

Ref<LocalCard> LocalCard::Open(std::string_view path, CallBack_Void_B onEnd) {
    const Ref<Template> original = shown ? nullptr : Templates::Require(path);
    if (!original) {
        onEnd(false);
        return nullptr;
    }
    shown = Instantiate(original)->Get<LocalCard>();
    shown->node->KeepAcrossScenes();
    shown->onEnded = std::move(onEnd);
    shown->gameTimeScale = Time::Scale();
    Time::SetScale(0);
    return shown;
}

void LocalCard::ShowPage(const std::string& heading, const std::string& body, CallBack_Void_B onEnd) {
    const Ref<LocalCard> card = Open("Platform/PageCard", std::move(onEnd));
    if (!card) return;
    card->title->SetText(heading);
    card->text->SetText(body);
}

void LocalCard::Step() {
    if (engine::Input::TakePress(engine::Key::Escape)) return Close();
    // A page waits for its one button, which the confirm key of a remote control presses.
    const auto confirms = [](engine::Key key) { return engine::Input::TakePress(key); };
    if (duration <= 0 && std::ranges::any_of(std::array{engine::Key::Return, engine::Key::Space, engine::Key::PadA}, confirms))
        return Close();
    if (duration <= 0) return;
    elapsed += Time::UnscaledDelta();
    progress->SetValue(elapsed / duration);
    if (elapsed >= duration) Finish(true);
}

void LocalCard::Finish(bool isWatched) {
    Report(isWatched);
    node->Destroy();
}

void LocalCard::Report(bool isWatched) {
    if (!onEnded) return;
    // A scale that the game has set meanwhile stays.
    if (Time::Scale() == 0) Time::SetScale(gameTimeScale);
    std::exchange(onEnded, nullptr)(isWatched);
}

}  // namespace lumenar::local
