#pragma once
#include <memory>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

enum class SDKType { None, Qihoo, Baidu, QQ, PPS, AnZhi, Momo, LeTV, Lenvov, MI };

/// Hooks that the menu and the run call at fixed moments, for a store's own SDK to override.
class SDKInstance {
public:
    virtual ~SDKInstance() = default;

    virtual void buy(const std::string& /*name*/, int /*number*/, const std::string& /*coinType*/, int /*coin*/) {}
    virtual void Login() {}
    virtual void SwitchAccount() {}
    virtual bool ShowRank(const std::string& defaultPanelName);
    virtual void SubmitScore(int score);
    virtual void ExitGame();
    virtual bool ShowInitBanner(bool /*show*/) { return false; }
    virtual bool ShowAD() { return false; }
    virtual void OnGamePause() {}
    virtual bool ShowBannerAd(bool /*isShow*/) { return false; }
    virtual bool ShowInterstitialAd(bool /*isShow*/) { return false; }
    virtual void ShowVideo(CallBack_Void_B /*callback*/) {}
};

/// What a build is made for. It lies on the node "SDKManager", which outlives the scenes.
class SDKManager : public Component {
public:
    static void Describe(Type<SDKManager>& type);

    static inline Ref<SDKManager> instance;

    std::unique_ptr<SDKInstance> sdkInstance = std::make_unique<SDKInstance>();
    SDKType type = SDKType::None;
    std::string scriptDefineSymbol;  ///< picks the variant of the price table
    bool lowDevice = false;

    /// Works before the node's own creation too; none when the scene has no such node.
    static Ref<SDKManager> Instance();

    void Initialize();
    void Empty() {}

private:
    void OnCreated() override;
    void BecomeInstance();
};

struct Constants {
    static constexpr std::string_view PKG_PATH = "com.tarv.";
};

struct PanelType {
    static constexpr std::string_view Rank_UI = "RankUI";
};

struct PublicData {
    int serverPetVersion = 1;
    int localPetVersion = 2;
    bool isNeedDeletLocal = false;
};

}  // namespace lumenar
