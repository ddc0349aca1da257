#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The carrier SDK's standard queries. It also writes the save when the application is paused or left.
class PaymentSDK : public Component {
public:
    static inline Ref<PaymentSDK> instance;

    /// Binds the carrier's service, as creating the component does, and then tells `onDone` true.
    static void Bind(const CallBack_Void_B& onDone = {});

    static void exitGame();
    static bool haveMoreGame();
    static void startMoreGame();
    static bool isMusic();
    static std::string getAbout();
    static std::string getHelp();

private:
    void OnCreated() override;
    void OnApplicationPaused(bool paused) override;
};

/// The SDK's terms of service and privacy policy. They open even before the SDK is bound.
class UserJumpAPI {
public:
    static void jumpUserServerPage();
    static void jumpUserprivacyPage();
};

}  // namespace lumenar
