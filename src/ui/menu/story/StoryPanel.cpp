/*
 * Tells a story sentence by sentence, letting two places take turns as speaker. talkIndex is the
 * current turn and conIndex the number of its sentences already started. Refresh resets both,
 * RefreshNextTalk moves them on, and ShowTalk types the sentence out over several frames. Input
 * and typing meet in two flags: canTouch says that the sentence is complete, isBreak asks for the
 * rest of it at once. Passing the last turn resumes the run and finishes the panel.
 */
#include "ui/menu/story/StoryPanel.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/story/StoryItem.h"
#include "ui/run/GameRunUI.h"

namespace lumenar {
namespace {

const Register<StoryPanel> kRegistered;

constexpr float kRestAfterSentence = 0.1f;

}  // namespace

void StoryPanel::Describe(Type<StoryPanel>& type) {
    type.Field("leftItem", &StoryPanel::leftItem).Field("rightItem", &StoryPanel::rightItem).Field("waitTime", &StoryPanel::waitTime)
        .Field("labelWaitTime", &StoryPanel::labelWaitTime).Field("talkLabel", &StoryPanel::talkLabel).Field("talkLabel2", &StoryPanel::talkLabel2)
        .Field("endIcon", &StoryPanel::endIcon).Field("endIcon2", &StoryPanel::endIcon2).Field("name1", &StoryPanel::name1).Field("name2", &StoryPanel::name2)
        .Method("MoveOver", &StoryPanel::MoveOver);
}

void StoryPanel::Refresh(const StoryClass& sc) {
    // The sentence count starts over too: a story given to a panel that was still telling one begins at its first sentence.
    talkIndex = conIndex = 0;
    thisStory = sc;
    RefreshNextTalk();
    // A story without turns has ended already, and nothing would resume the run.
    if (GameRunUI::instance && !IsOver()) NXUIInterface::instance->PauseGame();
}

void StoryPanel::Step() {
    if (engine::Input::PointerWentDown()) Advance();
}

bool StoryPanel::OnPressedConfirm() {
    Advance();
    return true;
}

// One press has two meanings: it moves on when the sentence is complete, and otherwise makes
// ShowTalk complete it.
void StoryPanel::Advance() {
    if (canTouch) {
        RefreshNextTalk();
    } else {
        isBreak = true;
    }
}

// In a turn of two sentences the first two calls show sentences 0 and 1 and leave conIndex at 2;
// the third finds 2 >= 2 and goes to the next turn.
void StoryPanel::RefreshNextTalk() {
    canTouch = false;
    if (talkIndex == 0 && conIndex == 0) ShowNextRole();
    // A turn without sentences is passed over: it has none to show.
    while (!IsOver() && conIndex >= std::ssize(Turn().contentArr)) {
        ++talkIndex;
        conIndex = 0;
        ShowNextRole();
    }
    if (!IsOver()) ShowTalkLabel(Turn().contentArr[conIndex], Turn().soundId);
}

void StoryPanel::ShowNextRole() {
    // Checked before anything reads Turn(), because past the end there is no turn to read.
    if (IsOver()) {
        const Ref<Node> run = UIManager::instance->GetPanel(PanelNames::GameRun());
        if (run && run->IsActive()) NXUIInterface::instance->ResumeGame();
        return Finish();
    }
    // The first turn fills only the left place; the right plate waits at its tween's starting
    // position.
    if (talkIndex == 0) {
        leftItem->Init(Turn());
        return rightItem->Bg->SetLocalPosition(rightItem->Bg->Get<SimpleTweenAni>()->from);
    }
    (IsLeftsTurn() ? rightItem : leftItem)->PlayBack();
    (IsLeftsTurn() ? leftItem : rightItem)->Init(Turn());
}

void StoryPanel::ShowTalkLabel(const std::string& con, int /*soundId*/) {
    // Counted before the routine starts, so VoiceOfSentence has to subtract one.
    ++conIndex;
    endIcon->SetActive(false);
    endIcon2->SetActive(false);
    talkLabel->text.clear();
    talkLabel2->text.clear();
    // Kept in a member because the routine goes on reading the text after this call has returned.
    talkString = con;
    StartRoutine(ShowTalk());
}

Routine StoryPanel::ShowTalk() {
    const bool isLeft = IsLeftsTurn();
    name1->SetActive(isLeft);
    name2->SetActive(!isLeft);
    const int voice = VoiceOfSentence();
    co_await RealSeconds(labelWaitTime);
    // Voices count from 1 and 0 means silence, so voice 3 plays index 2.
    if (voice != 0) MusicManager::PlayOneShotUI("剧情配音", false, voice - 1);

    const Ref<engine::Label> label = isLeft ? talkLabel : talkLabel2;
    // Goes by code points, not bytes: a Chinese character takes three bytes in UTF-8 and must not
    // be appended in parts.
    for (const char32_t character : engine::DecodeUtf8(talkString)) {
        // Reading the flag also clears it, so one press completes one sentence; the label is then
        // set to the full text, replacing the typed part.
        if (std::exchange(isBreak, false)) {
            label->text = talkString;
            break;
        }
        label->text += engine::EncodeUtf8(std::u32string(1, character));
        co_await RealSeconds(waitTime);
    }
    endIcon->SetActive(isLeft);
    endIcon2->SetActive(!isLeft);
    co_await RealSeconds(kRestAfterSentence);
    canTouch = true;
}

// With two sentences but one sound, the second has conIndex 2 > 1: it is logged and stays silent.
// An entry that is no number is silent too.
int StoryPanel::VoiceOfSentence() const {
    if (conIndex <= std::ssize(Turn().soundArry)) return engine::ParseInt(Turn().soundArry[conIndex - 1]).value_or(0);
    engine::Log::Error("这个声音配少了");
    return 0;
}

void StoryPanel::MoveOver() {
    if (talkIndex <= TurnCount()) return;
    isPause = false;
    Finish();
}

// The callback runs while the panel is still up; hiding it comes last.
void StoryPanel::Finish() {
    Time::SetScale(1);
    StoryManager::instance->DoCallBack();
    UIManager::instance->HidePanel(PanelNames::StoryPanel(), true);
}

}  // namespace lumenar
