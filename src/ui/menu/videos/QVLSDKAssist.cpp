/*
 * Plays adverts through the SDK with the music manager's volume off, and turns the outcome into
 * items, counts and unlocks. The Android and iOS entry points both fill an AdRequest for Play. Its
 * SDK callback restores the volume, runs OnPlayed or OnMissed, and last tells the caller. Misses
 * add up across requests in AchieveSwitchManager::missVideoCount.
 */
#include "ui/menu/videos/QVLSDKAssist.h"

#include "core/items/ItemManager.h"
#include "platform/sdk/qvl/QVLSDK.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"

namespace lumenar {
namespace {

// Counting from 0, the first miss gives 1 and changes nothing; the second gives 2 and calls
// VideoUnLockToItemBuy.
constexpr int kMissesUntilPlainBuying = 2;

struct AdRequest {
    int position;
    int itemId;
    int itemCount;
    CallBack_Void_B callback;
    bool logsPosition;
};

const char* FailureTip(AdPlayResultCode code) {
    if (code == AdPlayResultCode::上限) return "今天视频已看完，明天再来!";
    if (code == AdPlayResultCode::CD) return "广告CD正在运输途中，请稍候再试！";
    return "视频未加载完毕或播放失败!";
}

// The tip is for videos only, so a missed plain advert is counted silently.
void OnMissed(PushType kind, AdPlayResultCode code) {
    if (kind == PushType::Video) UIManager::instance->showAlertTip(FailureTip(code));
    // Plain adverts count too: it is how a player without any adverts gets to unlock things.
    if (++AchieveSwitchManager::missVideoCount >= kMissesUntilPlainBuying) AchieveSwitchManager::VideoUnLockToItemBuy();
}

void OnPlayed(const AdRequest& request) {
    // Both must be set; callers that pay through their own callback pass 0 for both and get no tip
    // from here.
    if (request.itemId != 0 && request.itemCount != 0) {
        ItemManager& items = *ItemManager::instance;
        items.AddItem(request.itemId, request.itemCount);
        UIManager::instance->showAlertTip(
            fmt::format("恭喜获得{}{}", request.itemCount, items.GetItem(request.itemId).name));
    }
    // Position -14 adds to the video count and refreshes the unlocks, while position 3 would do
    // neither.
    if (request.position < 0) {
        AchievementManager::AddVideoCount(1);
        AchieveSwitchManager::UpdateUnLockInfo();
    }
}

void Play(const AdRequest& request) {
    // Read before the volume goes off, so that a player who had muted the game does not get sound
    // back afterwards. The callback holds its own copy of the request, as it may run after Play
    // has returned.
    const bool isMute = NXUIInterface::instance->IsMute();
    engine::Log::Error("播放视频之前音乐状态：" + engine::ToText(isMute));
    MusicManager::TurnVolumeOff();
    QVLSDK::ShowAdAndVideo(request.position, [request, isMute](bool played, PushType kind, AdPlayResultCode code, int) {
        if (!isMute) {
            MusicManager::TurnVolumeOn();
            engine::Log::Error("重新恢复播放状态");
        }
        if (request.logsPosition) engine::Log::Error(fmt::format("ADPOs=={}", request.position));
        played ? OnPlayed(request) : OnMissed(kind, code);
        // Comes last, so the caller finds items, counts and unlocks already updated. It also hears
        // of a miss, as false.
        if (request.callback) request.callback(played);
    });
}

}  // namespace

void QVLSDKAssist::InitSDK() {
    QVLSDK::Init(std::make_shared<Impy_QVLSSDK>());
    QVLSDK::SendStartGameLog();
}

bool QVLSDKAssist::isAdsOpen() { return QVLSDK::hasAdType(PushType::Video); }

void QVLSDKAssist::AndroidPlayVideo(int pos, int itemId, int itemCount, CallBack_Void_B callBack) {
    Play({pos, itemId, itemCount, std::move(callBack), true});
}

// Differs from AndroidPlayVideo only in the last flag, which leaves the position out of the log.
void IosFreeVideoManager::PlayVideo(int pos, int itemId, int itemCount, CallBack_Void_B callBack) {
    Play({pos, itemId, itemCount, std::move(callBack), false});
}

void Impy_QVLSSDK::OnMailCountChanged(int count) { engine::Log::Error(fmt::format("onMailCountChanged:{}", count)); }

void Impy_QVLSSDK::UseUIMode(int modeId) { engine::Log::Error(fmt::format("UseUIMode:{}", modeId)); }

void Impy_QVLSSDK::OnGotServerData(const std::string& data, std::span<const GRewardItem>) {
    engine::Log::Error("OnGotServerData:" + data);
}

void Impy_QVLSSDK::JumpPage(const std::string& data) {
    engine::Log::Error("JumpPage(有需求的时候才需要实现该接口):" + data);
}

void Impy_QVLSSDK::ShowTips(const std::string& tip) { engine::Log::Error("ShowTips:" + tip); }

}  // namespace lumenar
