#pragma once
#include <string>

namespace lumenar {

/// The tips that the SDK layer shows. A host may register a subclass with other texts.
class LanguageInf {
public:
    virtual ~LanguageInf() = default;

    virtual std::string getInvalidTip() { return "无效的操作"; }
    virtual std::string getNetErrorTip() { return "网络异常，请检查你的网络！"; }
    virtual std::string getAddItemTip(int itemId, const std::string& name, int num);
    virtual std::string getUpgradeTip(int itemId, const std::string& name, int num);
    virtual std::string getOpenLevelTip(int num);
    virtual std::string getOpenAllLevelTip() { return "恭喜你解锁所有关卡"; }
    virtual std::string getCostItemTip(int itemId, const std::string& name, int num);
    virtual std::string getSensitivewordTip() { return "用户名带有敏感词，请重新输入！"; }
};

}  // namespace lumenar
