#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Notices the first start of a calendar day, and resets what starts afresh each day. All that matters is in the save,
/// so its node may go with the scene.
class LoginManager : public Component {
public:
    /// Made on first use.
    static Ref<LoginManager> instance();

    /// The iOS free-video offers left today.
    static int SHOW_IOS_FREEVIDEO_DAILY();
    static void SetSHOW_IOS_FREEVIDEO_DAILY(int count);
    static int m_TodayPoundTimes();
    static void SetTodayPoundTimes(int count);

    bool isNewDay = false;
    int m_LogInDay = 0;

    void Initialize();
    /// 1 if the last start was today or later; otherwise it begins the new day and gives 0.
    int GetLogInDay();
    void SaveLogInDay() const;
    void FirstStartGame();
    void OnNewDay();

private:
    static inline Ref<LoginManager> _instance;
};

}  // namespace lumenar
