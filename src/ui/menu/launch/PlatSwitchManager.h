#pragma once
#include <string>

#include "core/Callbacks.h"

namespace lumenar {

/// The places where an iOS build would show the system's own views. This build has none.
class PlatSwitchManager {
public:
    static void ShowCommentView(const std::string& /*data*/) {}
    static void JoinGrounp() {}
    static void ShowThirdAdView(int /*type*/) {}
    static void ShowIOSAlertView(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*leftLabel*/, const std::string& /*rightLabel*/, const CallBack_Void_B& /*answer*/) {}
    static void ServerCallBacK(const std::string& /*data*/) {}
};

}  // namespace lumenar
