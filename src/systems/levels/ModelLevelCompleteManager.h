#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumenar {

struct ItemCountChangeEvent;

/// The player's progress on one level.
class ModelLevelCompleteMessage {
public:
    ModelLevelCompleteMessage(int id, bool canChallenge) : _levelID(id), _canChallenge(canChallenge) {}
    /// Reads what `ToString` writes.
    static std::optional<ModelLevelCompleteMessage> Parse(std::string_view message);
    std::string ToString() const;

    int LevelID() const { return _levelID; }
    bool CanChallenge() const { return _canChallenge; }
    int StarNum() const { return _starNum; }
    /// 0 is none yet.
    int BestScore() const { return _bestScore; }

private:
    friend class ModelLevelCompleteManager;

    int _levelID;
    bool _canChallenge;
    int _starNum = 0;
    int _bestScore = 0;
};

/// The records of all levels, saved as one text after every change.
class ModelLevelCompleteManager {
public:
    static constexpr const char* COMPLETE_MESSAGE = "complete_message";

    static ModelLevelCompleteManager& instance();

    std::vector<ModelLevelCompleteMessage> completeMessages;  ///< by level id - 1

    /// Needs the level table.
    void Init();
    void Read();
    void Save() const;

    /// Records a run of the current level. On a time-limit level the smaller score is the better.
    void UpdateMessage(int score, int starNum, bool isTimeLimit, bool isOpenNext);
    void UpdateMessageStar(int starNum);
    int GetStarNum(int level) const;
    /// The newest level of the open ones that follow each other from the first.
    int NextChallengeLevel() const;
    int GetAllStarNumber() const;
    /// Opens as many levels as the unlock counter says.
    void openLevel();
    void OnItemCountChangeEvent(const ItemCountChangeEvent& evet);

private:
    bool HasRecord(int level) const { return level >= 1 && level <= std::ssize(completeMessages); }
    ModelLevelCompleteMessage* CurrentRecord();
    void OpenAfter(int level);
};

}  // namespace lumenar
