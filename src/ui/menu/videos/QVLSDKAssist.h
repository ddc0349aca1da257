#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "platform/sdk/qvl/SDKCallback.h"

namespace lumenar {

/// The interface's way to the adverts. A negative position is a rewarded video, any other a plain advert.
class QVLSDKAssist {
public:
    static void InitSDK();
    static bool isAdsOpen();
    /// Silences the game for the advert, grants the item if it was played (0 is none), and always calls back.
    static void AndroidPlayVideo(int pos, int itemId, int itemCount, CallBack_Void_B callBack);
};

/// The interface's answers to the SDK facade, which asks nothing that this game supports.
class Impy_QVLSSDK : public SDKCallback {
public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data, std::span<const GRewardItem> items) override;
    void JumpPage(const std::string& data) override;
    int GetGameLevel(bool /*isMax*/) override { return 1; }
    void ShowTips(const std::string& tip) override;

    int GetMaxScore() const { return 0; }
    std::string GetUserData() const { return "100_1_5,101_1_3,102_1_1,103_0_0,104_0_0"; }
};

}  // namespace lumenar
