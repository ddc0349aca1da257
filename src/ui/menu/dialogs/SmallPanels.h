#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

/// The title screen's pages of text.
namespace lumenar {

/// How to play, and the player's id.
class HelpPanel : public IptvPanel {
public:
    static void Describe(Type<HelpPanel>& type);

    Ref<engine::Label> help;
    Ref<engine::Label> labUID;

    void OnClose();

private:
    void OnEnabled() override;
};

/// The platform's text about the game.
class AboutUI : public IptvPanel {
public:
    static void Describe(Type<AboutUI>& type);

    Ref<engine::Label> other;

    void OnClose();

private:
    void OnEnabled() override;
};

/// Customer service. Complaints go to the host that the setting "service-host" names.
class KefuUI : public IptvPanel {
public:
    static void Describe(Type<KefuUI>& type);

    static void Show(int depth);

    void OnClose();
    void OnComplain();
};

/// Asks the player to accept the terms or leave the game.
class UserAgreementPanel : public IptvPanel {
public:
    static void Describe(Type<UserAgreementPanel>& type);

    void OnClickUserAgreement();
    void OnClickUserPrivacy();
    void OnSure();
    void OnCancel();
};

/// The notice that one carrier's channel shows at launch.
class CUUserPanel : public IptvPanel {
public:
    static void Describe(Type<CUUserPanel>& type);

    static void Show();

    void OnClose();
    void OnClickConfirm() { OnClose(); }
};

/// Says that no event is running.
class ActivityPanel : public IptvPanel {
public:
    static void Describe(Type<ActivityPanel>& type);

    void OnClose();
};

}  // namespace lumenar
