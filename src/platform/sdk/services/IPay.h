#pragma once
#include "platform/sdk/JavaBinding.h"
#include "platform/sdk/JavaNames.h"

namespace lumenar {

/// The carrier's service.
class IPay {
public:
    virtual ~IPay() = default;

    virtual void Bind() = 0;
    virtual void exitGame() {}
    virtual bool haveMoreGame() { return false; }
    virtual void startMoreGame() {}
    virtual bool isMusic() { return true; }
    virtual std::string getAbout() { return {}; }
    virtual std::string getHelp() { return {}; }
};

class PAY_CN : public IPay {
public:
    void Bind() override {
        mJavaClass.Bind(java::kCarrierApi);
        mJavaClass.Call("onCreate", engine::JavaActivity());
    }
    void exitGame() override { mJavaClass.Call("exitGame", engine::JavaActivity()); }
    bool haveMoreGame() override { return mJavaClass.Call<bool>("haveMoreGame"); }
    void startMoreGame() override { mJavaClass.Call("startMoreGame", engine::JavaActivity()); }
    bool isMusic() override { return !mJavaClass || mJavaClass.Call<bool>("isMusicon"); }
    std::string getAbout() override { return mJavaClass.Call<std::string>("getaboutstr"); }
    std::string getHelp() override { return mJavaClass.Call<std::string>("gethelpstr"); }

private:
    JavaBinding mJavaClass;
};

class PAY_Editor : public IPay {
public:
    void Bind() override {}
    std::string getAbout() override { return "关于文本--PC"; }
    std::string getHelp() override { return "帮助文本--PC"; }
};

}  // namespace lumenar
