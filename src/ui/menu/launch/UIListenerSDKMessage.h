#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Saves the outcome of a channel login that the Java side reports.
class UIListenerSDKMessage : public Component {
public:
    static void Describe(Type<UIListenerSDKMessage>& type);

    static bool isLoginSuccess();
    static void SetIsLoginSuccess(bool isSuccess);

    void LoginQHSuccess() { SetIsLoginSuccess(true); }
    void LoginQHFail() { SetIsLoginSuccess(false); }
};

}  // namespace lumenar
