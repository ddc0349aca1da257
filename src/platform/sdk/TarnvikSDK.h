#pragma once
#include <memory>
#include <optional>

#include "core/Callbacks.h"
#include "core/Json.h"
#include "core/Vocabulary.h"
#include "core/blackboard/G_DataType.h"
#include "core/events/GameEvent.h"
#include "platform/sdk/Listeners.h"

namespace engine {
class JavaClass;
class Picture;
class Sprite;
}  // namespace engine

namespace lumenar {

class LanguageInf;

struct OnMailCountChangeEvent : GameEvent {
    static constexpr const char* EVT_TAG = "OnMailCountChangeEvent";
    OnMailCountChangeEvent() : GameEvent(EVT_TAG) {}

    int curCount = -1;  ///< unread mails; -1 until a count has arrived
};

/// The game's side of the maker's SDK, reached as `TarnvikManager::instance->tarnvikSDK`. Requests leave through
/// `ITav`; the methods that take a text are messages from the Java side, and trust nothing in it.
class TarnvikSDK : public Component {
public:
    using OnGetServiceData = CallBack_Void_S;

    static void Describe(Type<TarnvikSDK>& type);

    /// The server's parameter package has been applied.
    static inline Listeners<> OnGotPackageListData;
    static inline Listeners<bool> OnChannelLoginListener;

    int appId = 0;
    std::string chanelId;  ///< the channel in the editor
    bool isSDKInitialized = false;
    std::string testParamKey;  ///< in the editor, one parameter to lay over the package
    std::string testParamValue;

    void initSDK();
    static LanguageInf& getLangugae();

    // The parameter package; `ServerData` holds what it brings.
    static void getPackageListData();
    void onGotPackageListData(const std::string& data);
    static const std::vector<float>& getLotteryProbebility();
    /// Copies an integer parameter into a cell.
    static void CheckParam10(const std::string& key, G_DataType cell, const Json& param);
    /// Stores 1 for an integer parameter below 1, else 0.
    static void CheckParam01(const std::string& key, G_DataType cell, const Json& param);

    // The distribution channel.
    static std::string getChannelID();
    static bool IsCMMM();
    static bool IsCM();
    static bool IsCU();
    static bool IsCX();
    static bool getIs360Channel();
    static bool isBaiduChannel();
    static bool IsOppoChannel();
    static bool IsHuaweiChannel();
    static bool IsVIVOChannel();
    static bool is4399();
    static bool isPPS();
    static bool IsAliOS();
    static bool isOperators() { return IsCX() || IsCM() || IsCMMM() || IsCU(); }
    static bool IsForceValidateUIChannel() {
        return IsOppoChannel() || is4399() || IsHuaweiChannel() || IsVIVOChannel();
    }
    static bool IsHaveInternet();
    /// Whether offers use the standard layout, with full buy buttons and prices.
    static bool UseValidateUI(bool isGift = false);
    static bool IsShowLottery();
    void LeShiLoginStatus(const std::string& status) { OnChannelLoginResult(engine::ParseInt(status) == 1); }
    void LoginQHSuccess() { OnChannelLoginResult(true); }
    void LoginAZSuccess() { OnChannelLoginResult(true); }
    void OnChannelLoginResult(bool isLoginSuccess) { OnChannelLoginListener(isLoginSuccess); }

    // The SDK's own pages.
    /// Tells the SDK the player's best score, level and items.
    static void SetParamJson();
    static std::string getParamJson(const std::string& linkType);
    static void showInitAd();
    static void openOldRank(const std::string& data, const std::string& linkType);
    static void showMailDialogT(const std::string& linkType);
    static int getUnReadMailNum();
    static bool showActivityPage(bool autoAlertTip);
    static void ShowLotteryPage();
    static void openKefu();
    static void jumpUserprivacyPage();
    static void jumpUserServerPage();
    static int GetSignedDay() { return -1; }
    void GetNeverReadMailNum();
    void activityIconPath(const std::string& imgPath);
    /// Shows the activity icon on `image`, now or when it arrives.
    void RegisterActLogo(Ref<engine::Picture> image, bool autoFit, CallBack_Void_B onLoadResult);
    /// Opens the panel that a JSON request names, and may call one of its methods with a map from text to text.
    void JumpIntoGameType(const std::string& data);
    void myGoods() {}

    // Rewards and spends made on those pages.
    void AddItem(const std::string& data) { giveUserReward(data); }
    void addUserItem(const std::string& data) { giveUserReward(data); }
    void giveUserReward(const std::string& data);
    void reduceUserItems(const std::string& value);

    // Account, ranks and sharing. A callback stays until the next request of its kind.
    static std::string getUid();
    static std::optional<std::string> getNickName();
    /// Null until the SDK is bound.
    static const engine::JavaClass* GetSDKJavaClass();
    bool UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_B callback);
    void getGameRank(OnGetServiceData callBack);
    void getBeatRat(int score);
    static void addRankData(int score);
    static void initLogFlag(OnGetServiceData callback);
    void shareWeiXin(int score, CallBack_Void_B onShareResult);
    static bool IsCanShareWX();
    static void ShareToWechat(bool isShareFriend, const std::string& title, const std::string& desc,
                              const std::string& iconUrl, const std::string& shareUrl, CallBack_Void successBack,
                              CallBack_Void failBack);
    void IsNameOK(const std::string& res);
    void onGotRankInfo(const std::string& data);
    void onGotBeatRat(const std::string& data);
    void ShareoWXCallback(const std::string& data);

private:
    void initAPI();
    void ApplyPackage(const std::string& text);
    Routine LoadActivityIcon(std::string imgPath);
    void ShowActLogo();
    /// One of the answer methods, as a callback that does nothing once this component is gone.
    CallBack_Void_S Receiver(void (TarnvikSDK::*method)(const std::string&));

    Ref<engine::Picture> texActLogo;
    bool isAutoFitActLogo = false;
    CallBack_Void_B OnActLogoLoadResult;
    std::shared_ptr<engine::Sprite> mTexLogoRes;
    OnGetServiceData getRankDataCallBack;
    CallBack_Void_B mUpdateNicknameCallback;
    CallBack_Void_B mOnShareResult;
};

}  // namespace lumenar
