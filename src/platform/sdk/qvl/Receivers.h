#pragma once
#include "core/Json.h"
#include "core/Vocabulary.h"
#include "platform/sdk/qvl/QVLSDK.h"

namespace lumenar {

/// Receives the facade's messages on the node "JavaCallback11" and forwards them to the host. A malformed message is
/// logged and dropped.
class SDKCallbackInf : public Component {
public:
    static void Describe(Type<SDKCallbackInf>& type);

    std::shared_ptr<SDKCallback> callback;

    void onMailCountChanged(const std::string& count);
    void giveUserReward(const std::string& data);
    void reduceUserItems(const std::string& items);
    void commonMethod(const std::string& data);
    void onGotPackListData(const std::string& data);
    void jumpPage(const std::string& data);
    void UseUIMode(const std::string& mode);

    static void ParseParam(const Json& json);
    void ParseReward(const std::string& serverData, const Json& datas);

private:
    void OnCreated() override { node->KeepAcrossScenes(); }
};

/// Receives the messages that the Java side addresses to "SDKLinkUI", and gives its node that name.
class SDKLinkUI : public Component {
public:
    static void Describe(Type<SDKLinkUI>& type);

    static inline Ref<SDKLinkUI> _instance;

    CallBack_Void_S uploadRankCB;
    CallBack_Void_S getRanksDataCB;

    /// None before `QVLSDK::Init`.
    Ref<SDKCallbackInf> inf();

    void giveUserReward(const std::string& data);
    void AddItem(const std::string& data) { giveUserReward(data); }
    void reduceUserItems(const std::string& items);
    void getNeverReadMailNum();
    void OnUploadRankScoreResultReceiver(const std::string& data);
    void OnGetRankDataResultReceiver(const std::string& data);
    void RefuseStoragePermission(const std::string& data);

private:
    void OnCreated() override;

    Ref<SDKCallbackInf> _inf;
};

/// Receives the outcome of an ad. Each message carries the `PushType`; `OnCD` and `OnQVLWallReward` also "_" and a value.
class VXEAdResultCallback : public Component {
public:
    static void Describe(Type<VXEAdResultCallback>& type);

    std::function<void(bool played, PushType kind, AdPlayResultCode code, float value)> OnResultEvt;

    void OnSuccess(const std::string& text) { Report("OnSuccess", text, true, AdPlayResultCode::成功); }
    void OnVIPSkip(const std::string& text) { Report("OnSuccess", text, true, AdPlayResultCode::VIP跳过); }
    void OnFail(const std::string& text) { Report("OnFail", text, false, AdPlayResultCode::未知); }
    void OnSkip(const std::string& text) { Report("OnSkip", text, false, AdPlayResultCode::跳过); }
    void OnNoData(const std::string& text) { Report("OnNoData", text, false, AdPlayResultCode::无数据); }
    void OnPlaying(const std::string& text) { Report("OnPlaying", text, false, AdPlayResultCode::其他广告播放中); }
    void OnLimit(const std::string& text) { Report("OnLimit", text, false, AdPlayResultCode::上限); }
    void OnCD(const std::string& text) { Report("OnCD:" + text, text, false, AdPlayResultCode::CD, true); }
    void OnQVLWallReward(const std::string& text) {
        Report("OnQVLWallReward:" + text, text, true, AdPlayResultCode::成功, true);
    }
    std::string toString() const;

private:
    void OnCreated() override { node->KeepAcrossScenes(); }
    /// Only a message with a value carries "_" and the value after the kind; the others report 0.
    void Report(std::string_view logLine, const std::string& text, bool played, AdPlayResultCode code,
                bool hasValue = false);
};

/// Receives the outcome of one share, and then removes its node.
class OnShareResult : public Component {
public:
    static void Describe(Type<OnShareResult>& type);

    CallBack_Void_B callback;

    void OnResult(const std::string& data);

private:
    void OnCreated() override { node->KeepAcrossScenes(); }
};

}  // namespace lumenar
