#include "ui/menu/dialogs/NoticeUI.h"

#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<NoticeUI> kRegistered;

constexpr const char* kClosing = "closeDelay";

}  // namespace

void NoticeUI::Describe(Type<NoticeUI>& type) {
    type.Field("labMessage", &NoticeUI::labMessage)
        .Field("priceItem", &NoticeUI::priceItem)
        .Field("btnText", &NoticeUI::btnText)
        .Field("OpenWithAni", &NoticeUI::OpenWithAni)
        .Field("DelayTime", &NoticeUI::DelayTime)
        .Field("OpenAnis", &NoticeUI::OpenAnis)
        .Method("OnConfirm", &NoticeUI::OnConfirm)
        .Method("Close", &NoticeUI::Close)
        .Method("OnClose", &NoticeUI::OnClose);
}

void NoticeUI::Show(const std::string& message, CallBack_Void_B callback, std::shared_ptr<const PayConfigItem> payItem, bool showCurrency, int depth) {
    UIManager::instance->ShowPanel(PanelNames::NoticeUI(), depth);
    instance->ShowPage(message, std::move(callback), std::move(payItem), showCurrency);
}

// Registered with the remote control like every other dialog: a TV player has no other way to its buttons.
void NoticeUI::OnEnabled() {
    IptvPanel::OnEnabled();
    engine::Log::Error("NoticeUI");
}

void NoticeUI::ShowPage(const std::string& message, CallBack_Void_B onAnswer, std::shared_ptr<const PayConfigItem> payItem, bool /*showCurrency*/) {
    // The closing of the previous message must not take this one with it.
    StopRoutine(kClosing);
    flag = false;
    labMessage->text = message;
    callback = std::move(onAnswer);
    priceItem->node->SetActive(payItem != nullptr);
    btnText->text = LanguageManager::GetString(payItem ? "购买" : "确定");
    if (payItem) priceItem->Refresh(payItem->id);
    if (!OpenWithAni) return;
    for (const Ref<SimpleTweenAni>& animation : OpenAnis) animation->PlayForward();
}

void NoticeUI::OnConfirm() {
    UIManager::instance->HidePanel(PanelNames::NoticeUI());
    Answer(true);
}

void NoticeUI::Close() {
    MusicManager::PlayBtnClick();
    OnClose();
    Answer(false);
}

void NoticeUI::OnClose() {
    if (OpenWithAni) {
        tempDelayTime = DelayTime;
        for (const Ref<SimpleTweenAni>& animation : OpenAnis) animation->PlayReverse();
    } else {
        tempDelayTime = 0;
    }
    StartRoutine(kClosing, closeDelay());
}

// Hidden before the answer, for the same reason as in Answer.
Routine NoticeUI::closeDelay() {
    co_await Seconds(tempDelayTime);
    UIManager::instance->HidePanel(PanelNames::NoticeUI());
    Answer(false);
}

// Always the last step, since the caller may answer with another message.
void NoticeUI::Answer(bool isConfirmed) {
    if (std::exchange(flag, true)) return;
    if (const CallBack_Void_B onAnswer = std::exchange(callback, {})) onAnswer(isConfirmed);
}

}  // namespace lumenar
