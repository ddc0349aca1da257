/*
 * Shows the tutorial's gesture prompts and its timed tips. A prompt stays until Hide, while a tip
 * is typed into the label by a routine as Step counts its time down and then closes the text
 * panel.
 */
#include "ui/run/TutorialUI.h"

#include "engine/ui/Label.h"

namespace lumenar {
namespace {

const Register<TutorialUI> kRegistered;

constexpr std::string_view kTyping = "Typing";

}  // namespace

void TutorialUI::Describe(Type<TutorialUI>& type) {
    type.Field("textPanel", &TutorialUI::textPanel)
        .Field("leftPanel", &TutorialUI::leftPanel)
        .Field("rightPanel", &TutorialUI::rightPanel)
        .Field("clickPanel", &TutorialUI::clickPanel)
        .Field("upPanel", &TutorialUI::upPanel)
        .Field("downPanel", &TutorialUI::downPanel)
        .Field("contentLabel", &TutorialUI::contentLabel);
}

void TutorialUI::OnEnabled() {
    IptvPanel::OnEnabled();
    Hide();
}

void TutorialUI::ShowWithDuration(Gesture id, Ref<Node> target, float seconds) {
    clickTarget = target;
    duration = seconds;
    Hide();
    showClick = id == Gesture::Click;
    // The order follows the values of Gesture: Down is 3 and picks downPanel, Click is 4 and picks
    // textPanel. ShowTip and None lie past the end and light no prompt.
    const std::array prompts{leftPanel, rightPanel, upPanel, downPanel, textPanel};
    if (const auto index = static_cast<std::size_t>(id); index < prompts.size()) prompts[index]->SetActive(true);
}

void TutorialUI::Hide() {
    showClick = false;
    for (const Ref<Node>& prompt : {leftPanel, rightPanel, clickPanel, upPanel, downPanel, textPanel}) prompt->SetActive(false);
}

void TutorialUI::ShowTip(const std::string& tip, float time) {
    showTip = true;
    showTipTime = time;
    textPanel->SetActive(true);
    // A tip still being typed is stopped first, or two routines would write to the same label in
    // turn.
    StopRoutine(kTyping);
    StartRoutine(kTyping, TypeTip(tip));
}

Routine TutorialUI::TypeTip(std::string tip) {
    canTouch = false;
    co_await typewriter.Type(contentLabel, tip);
    canTouch = true;
}

void TutorialUI::SetData(int newType, int newPath) {
    type = newType;
    path = newPath;
}

void TutorialUI::Step() {
    // The time runs only while a tip is up, and the tip ends on the first frame that takes it
    // below zero.
    if (!showTip || (showTipTime -= Time::Delta()) >= 0) return;
    showTip = canTouch = false;
    textPanel->SetActive(false);
    engine::Log::Info("the tutorial's tip is over");
}

}  // namespace lumenar
