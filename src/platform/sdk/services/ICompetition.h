#pragma once
#include "core/log/Log.h"
#include "engine/bridge/JavaBridge.h"
#include "platform/sdk/TarnvikSDK.h"

namespace lumenar {

/// The arena's service. True means that a request went out, and that `CompetitionManager` will get its answer.
class ICompetition {
public:
    virtual ~ICompetition() = default;

    virtual bool getCompetitionData() = 0;
    virtual bool addCompetitionData(const std::string& data) = 0;
};

class Competition_CN : public ICompetition {
public:
    bool getCompetitionData() override { return Request("getZhengBaiSaiT", kContest, "onGotCompetitionData"); }
    bool addCompetitionData(const std::string& data) override {
        return Request("addScoreT", data, kContest, "onGotRankDataAfterUpload");
    }

private:
    static constexpr std::string_view kContest = "Zhengbasai";

    static const engine::JavaClass* mJavaClass() { return TarnvikSDK::GetSDKJavaClass(); }

    template <class... Args>
    static bool Request(std::string_view method, const Args&... args) {
        if (!mJavaClass()) return false;
        mJavaClass()->Call(method, args...);
        return true;
    }
};

class Competition_Editor : public ICompetition {
public:
    bool getCompetitionData() override { return false; }
    bool addCompetitionData(const std::string& data) override {
        engine::Log::Info("上传竞技场数据 : " + data);
        return false;
    }
};

}  // namespace lumenar
