#pragma once
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "StoryConfig". Each list has one entry for each line.
struct StoryConfig {
    static void Describe(Type<StoryConfig>& type);

    int levelID = 0;
    int storyPosition = 0;     ///< 1 on the map, 2 when the run begins
    std::string storyContent;  ///< joined by "_"
    std::string modelIds;      ///< joined by ","
    std::string RoleName;      ///< joined by ","
    std::string offset;        ///< joined by "_"
    std::string sounds;        ///< joined by "_"
};

/// A line of a story.
struct TalkContent {
    static void Describe(Type<TalkContent>& type);

    std::string content;
    std::vector<std::string> contentArr;  ///< `content`, split at "#"
    int modelId = 0;
    std::string RoleName;
    float offset = 0;
    int soundId = 0;
    std::vector<std::string> soundArry;
};

struct StoryClass {
    StoryClass() = default;
    explicit StoryClass(const StoryConfig& row);

    int levelId = 0;
    int storyPosition = 0;
    std::vector<TalkContent> contentArry;  ///< empty when the row's lists disagree
};

/// Tells each level's stories, once. It outlives the scenes.
class StoryManager : public Component {
public:
    using AfterStory = CallBack_Void;

    static inline Ref<StoryManager> instance;

    AfterStory OnStoryFinished;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);
    std::shared_ptr<StoryClass> GetStory(int levelId, int position) const;

    /// On the map: the story of the newest open level.
    void ShowStoryPanel();
    /// At the start of a run. After true, the callback runs when the story has been told.
    bool IsShowStoryPanelBegin(AfterStory _callBack);
    void DoCallBack();

    int LastStoryFrontLevel() const;
    void SetLastStoryFrontLevel(int level);
    int LastStoryBeginLevel() const;
    void SetLastStoryBeginLevel(int level);

private:
    void OnCreated() override;
    bool TellIfNew(int level, int position, std::string_view toldKey);

    std::vector<StoryConfig> scs;
    Rows<StoryClass> storys;
};

}  // namespace lumenar
