#pragma once
#include <memory>

#include "platform/sdk/JavaBinding.h"

namespace lumenar {

namespace utools {
enum class USDKType { None, Qihoo, Baidu, PPS, AnZhi, Momo, LeTV };
}

/// A store's own SDK, for the tool library.
class USDKInstance {
public:
    virtual ~USDKInstance() = default;

    /// Takes the maker's SDK for a store that has none of its own.
    virtual void Init();

    JavaBinding mJavaClass;
};

class UQihooSDKInstance : public USDKInstance {
public:
    void Init() override;
};

class UBaiduSDKInstance : public USDKInstance {
public:
    void Init() override;
};

class UPPSSDKInstance : public USDKInstance {};

class UAnZhiSDKInstance : public USDKInstance {
public:
    void Init() override;
};

class UMomoSDKInstance : public USDKInstance {
public:
    void Init() override;
};

class ULeTVSdkInstance : public USDKInstance {
public:
    void Init() override;
};

class USDKManager {
public:
    static std::unique_ptr<USDKInstance> CreateInstance(utools::USDKType type);
};

}  // namespace lumenar
