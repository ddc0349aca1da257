#pragma once
#include <memory>
#include <vector>

#include "core/Callbacks.h"
#include "engine/base/Strings.h"
#include "platform/sdk/qvl/SDKCallback.h"

namespace lumenar {

namespace qvl {
class Analystics;
class Push;
class User;
class __LogSender;
}  // namespace qvl

enum class PushType { AD = 0, Video = 1, QVLWall = 3 };
enum class AdPlayResultCode { 成功, VIP跳过, CD, 上限, 其他广告播放中, 无数据, 跳过, 未知 };

/// A cross-promotion entry.
struct GameShowData {
    int id = 0;
    std::string title;
    std::string icon;
    std::string description;
    std::string downloadUrl;
    std::string img;
    std::string banner;
    bool isHorizontal = false;
    std::string logoFilePath;
    std::function<void(const GameShowData&)> clickEvt;
    std::string packageName;
};

/// The second facade over the maker's platform, beside `TarnvikSDK`. The game reaches the ads only through it.
class QVLSDK {
public:
    using AdResultCallback = std::function<void(bool played, PushType kind, AdPlayResultCode code, int value)>;
    using PromotionCallback = std::function<void(const std::vector<GameShowData>&)>;

    /// Every ad counts as played, and no module starts.
    static inline bool test = false;
    static inline CallBack_Void_S _onGotPackageListDataEvent;
    static inline CallBack_Void _onRefuseStoragePermissionEvent;
    static inline bool isAlreadyRefuseStoragePermission = false;
    static std::unique_ptr<qvl::Push> push;
    static std::unique_ptr<qvl::Analystics> analys;
    static std::unique_ptr<qvl::User> user;
    static std::unique_ptr<qvl::__LogSender> log;
    static inline std::shared_ptr<SDKCallback> mInf;
    static inline std::string serverControlData;
    static inline engine::StringMap<std::string> serverDynamicData;

    /// Only the first call of a launch counts.
    static void Init(std::shared_ptr<SDKCallback> callback = nullptr);
    static void tryInit();
    static void SendStartGameLog();

    /// A negative position asks for a rewarded video, any other for an interstitial. A refusal is answered at once.
    static void ShowAdAndVideo(int position, AdResultCallback resultCB);
    static bool checkCanDisplayVideoEnter(int position);
    static bool hasAdType(PushType /*type*/) { return true; }
    static void GetGamePromotionData(bool isOnlyForOne, int positioin, const PromotionCallback& onGotDatas);
    static void SendGamePromotionLog(int position, int adId);

    static std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
    static bool hasRemoteConfig(const std::string& key);
    static std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal);
    static std::string getCountryCode();
};

}  // namespace lumenar
