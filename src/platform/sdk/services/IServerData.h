#pragma once
#include "platform/sdk/ServerData.h"

namespace lumenar {

/// Answers the named server parameters.
class IServerData {
public:
    virtual ~IServerData() = default;

    virtual bool GetBoolParam(std::string_view key, bool defaultVal) = 0;
    virtual int GetIntParam(std::string_view key, int defaultVal) = 0;
    virtual float GetFloatParam(std::string_view key, float defaultVal) = 0;
    virtual std::string GetStringParam(std::string_view key, std::string_view defaultVal) = 0;
};

class ServerData_CN_IOS : public IServerData {
public:
    bool GetBoolParam(std::string_view key, bool defaultVal) override { return GetIntParam(key, defaultVal) > 0; }
    int GetIntParam(std::string_view key, int defaultVal) override {
        return engine::ParseInt(GetStringParam(key, "")).value_or(defaultVal);
    }
    float GetFloatParam(std::string_view key, float defaultVal) override {
        return engine::ParseFloat(GetStringParam(key, "")).value_or(defaultVal);
    }
    std::string GetStringParam(std::string_view key, std::string_view defaultVal) override {
        const auto found = ServerData::Dynamicparams.find(key);
        return found == ServerData::Dynamicparams.end() ? std::string(defaultVal) : found->second;
    }
};

class ServerData_Editor : public IServerData {
public:
    bool GetBoolParam(std::string_view, bool defaultVal) override { return defaultVal; }
    int GetIntParam(std::string_view, int defaultVal) override { return defaultVal; }
    float GetFloatParam(std::string_view, float defaultVal) override { return defaultVal; }
    std::string GetStringParam(std::string_view, std::string_view defaultVal) override {
        return std::string(defaultVal);
    }
};

}  // namespace lumenar
