#pragma once
#include "systems/levels/StoryManager.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class SoundClip;
}

namespace lumenar {

class StoryItem;

struct StorySound {
    int soundId = 0;
    std::shared_ptr<engine::SoundClip> sound;
};

/// Plays a dialogue over the map or a run. The speakers take turns, left and right; a touch completes a sentence or
/// goes on to the next. Each story gets a new panel.
class StoryPanel : public IptvPanel {
public:
    static void Describe(Type<StoryPanel>& type);

    static inline Ref<StoryPanel> instance;

    StoryClass thisStory;
    Ref<StoryItem> leftItem, rightItem;
    float waitTime = 0.1f;  ///< for each character
    bool canTouch = true;   ///< false while a sentence is typed
    float labelWaitTime = 0.1f;
    Ref<engine::Label> talkLabel, talkLabel2;
    Ref<Node> endIcon, endIcon2;
    std::string talkString;
    Ref<Node> name1, name2;
    bool isPause = false;
    bool isBreak = false;  ///< a touch during typing: the rest of the sentence appears at once
    int talkIndex = 0;  ///< the turn
    int conIndex = 0;   ///< how many of its sentences have begun

    void Refresh(const StoryClass& sc);
    void RefreshNextTalk();
    void ShowNextRole();
    void ShowTalkLabel(const std::string& con, int soundId);
    Routine ShowTalk();
    void MoveOver();
    /// What a touch does; the remote's confirm key does the same.
    void Advance();
    bool OnPressedConfirm() override;

private:
    void OnCreated() override { instance = this; }
    void Step() override;

    int TurnCount() const { return static_cast<int>(thisStory.contentArry.size()); }
    bool IsOver() const { return talkIndex >= TurnCount(); }
    bool IsLeftsTurn() const { return talkIndex % 2 == 0; }
    const TalkContent& Turn() const { return thisStory.contentArry[talkIndex]; }
    /// Counted from 1; 0 is none.
    int VoiceOfSentence() const;
    void Finish();
};

}  // namespace lumenar
