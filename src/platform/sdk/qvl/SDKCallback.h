#pragma once
#include <span>
#include <string>

namespace lumenar {

enum class GRewardType { 添加物品, 升级物品, 解锁到指定关卡, 解锁后面关卡, 开启全关卡, 消耗物品, 类型未知 };

struct GRewardItem {
    int itemId = 0;
    int count = 0;
    int typeId = 0;  ///< the kind as it was sent
    GRewardType type = GRewardType::添加物品;
};

/// How `QVLSDK` reaches the game.
class SDKCallback {
public:
    virtual ~SDKCallback() = default;

    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    virtual void OnGotServerData(const std::string& data, std::span<const GRewardItem> items) = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual int GetGameLevel(bool isMax) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};

/// For a game that gives none: it only logs.
class DefaultSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data, std::span<const GRewardItem> items) override;
    void JumpPage(const std::string& data) override;
    int GetGameLevel(bool /*isMax*/) override { return 1; }
    void ShowTips(const std::string& tip) override;
};

}  // namespace lumenar
