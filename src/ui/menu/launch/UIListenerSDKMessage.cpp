/*
 * Keeps the login outcome in the player's save as 1 for success and 0 for failure; reading it
 * back, any value other than 1 counts as not logged in.
 */
#include "ui/menu/launch/UIListenerSDKMessage.h"

#include "core/preferences/PlayerUtils.h"

namespace lumenar {
namespace {

const Register<UIListenerSDKMessage> kRegistered;

constexpr const char* kLoginKey = "HasLogin";

}  // namespace

void UIListenerSDKMessage::Describe(Type<UIListenerSDKMessage>& type) {
    type.Method("LoginQHSuccess", &UIListenerSDKMessage::LoginQHSuccess)
        .Method("LoginQHFail", &UIListenerSDKMessage::LoginQHFail);
}

bool UIListenerSDKMessage::isLoginSuccess() { return PlayerUtils::GetInt(kLoginKey) == 1; }

void UIListenerSDKMessage::SetIsLoginSuccess(bool isSuccess) { PlayerUtils::Save(kLoginKey, isSuccess ? 1 : 0); }

}  // namespace lumenar
