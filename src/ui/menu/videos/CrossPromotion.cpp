/*
 * Advertises other games with entries fetched from QVLSDK for a screen position. Enabling a button
 * requests the entries, and the first one is kept. An icon button then downloads its picture and
 * appears once that has arrived, while a detail button appears at once and opens the panel, which
 * downloads a larger picture of its own. Both report the entry as presented only after its picture
 * is in place.
 */
#include "ui/menu/videos/CrossPromotion.h"

#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "engine/net/Network.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<NXAdButton> kButtonRegistered;
const Register<NXAdDetilUI> kPanelRegistered;

constexpr int kDialogStep = 500;

void Present(const GameShowData& entry, NXAdPos position, Ref<engine::Label> label) {
    if (label) label->text = entry.title;
    // Sent even where there is no label to fill.
    QVLSDK::SendGamePromotionLog(static_cast<int>(position), entry.id);
}

void Follow(const std::optional<GameShowData>& entry) {
    VelkoLog::Log("NXAD OnClick");
    // Both the entry and its handler may be missing; the click is then only logged.
    if (entry && entry->clickEvt) entry->clickEvt(*entry);
}

}  // namespace

void NXAdButton::Describe(Type<NXAdButton>& type) {
    type.Field("adPos", &NXAdButton::adPos)
        .Field("adType", &NXAdButton::adType)
        .Field("icon", &NXAdButton::icon)
        .Field("title", &NXAdButton::title)
        .Method("OnClick", &NXAdButton::OnClick);
}

void NXAdButton::OnCreated() {
    // Without a child there is no button to show, whatever the type.
    if (node->ChildCount() == 0) return node->SetActive(false);
    btnObj = node->Child(0);
    btnObj->Get<engine::Button>()->onClick.Add(this, [this] { OnClick(); });
    // A detail button shows no picture or title of the entry, so it needs neither `img` nor `txt`.
    if (adType != kIconButton) return;
    img = btnObj->Get<engine::Picture>();
    if (btnObj->ChildCount() > 0) txt = btnObj->Child(0)->Get<engine::Label>();
    btnObj->SetActive(false);
}

void NXAdButton::OnEnabled() {
    if (!btnObj) return;
    // Hidden anew on each enabling, so that what an earlier request brought is not on show while
    // the new one is under way.
    btnObj->SetActive(false);
    if (!DataController::IsPromotion()) return;
    // The answer may come after the button is gone, hence the reference that is tested before use.
    QVLSDK::GetGamePromotionData(true, static_cast<int>(adPos), [self = Ref(this)](const auto& entries) {
        if (self) self->GetDataCallback(entries);
    });
}

void NXAdButton::GetDataCallback(const std::vector<GameShowData>& entries) {
    VelkoLog::Log("NXAD GetDataCallback", entries.size());
    // In the editor an icon button shows its own `icon` and `title`, whatever the server answered.
    if (adType == kIconButton && engine::Platform::IsEditor()) {
        data.emplace();
        data->icon = icon;
        data->title = title;
    } else if (entries.empty()) {
        return;
    } else {
        data = entries.front();
    }
    // An icon button waits for TextureComplete to show it; without an icon address no download
    // starts and it stays hidden.
    adType == kIconButton ? StartDownImg() : btnObj->SetActive(true);
}

void NXAdButton::StartDownImg() {
    if (data && !data->icon.empty()) TextureTool::DownTexture(data->icon, this);
}

void NXAdButton::TextureComplete(const std::string&, std::shared_ptr<engine::Texture> texture) {
    if (!texture) return;
    img->texture = std::move(texture);
    btnObj->SetActive(true);
    // `data` is filled by now, since a download starts only from an entry.
    Present(*data, adPos, txt);
}

void NXAdButton::OnClick() {
    if (adType == kIconButton) return Follow(data);
    if (adType != kDetailButton) return;
    if (engine::Network::IsReachable() && data) return NXAdDetilUI::Show(adPos, data);
    UIManager::instance->showAlertTip("请检查网络连接！");
}

void NXAdDetilUI::Describe(Type<NXAdDetilUI>& type) {
    type.Field("imgBG", &NXAdDetilUI::imgBG)
        .Field("textDescribe", &NXAdDetilUI::textDescribe)
        .Method("OnClose", &NXAdDetilUI::OnClose)
        .Method("OnClickAdButton", &NXAdDetilUI::OnClickAdButton);
}

void NXAdDetilUI::Show(NXAdPos adPos, std::optional<GameShowData> data) {
    // Must come first: `instance` is set when the panel is created, and the lines below write to
    // it. With the top panel at 1000, this one opens at 1500.
    UIManager::instance->ShowPanel(PanelNames::NXAdDetilUI(), UIManager::instance->GetTopPanelZ() + kDialogStep);
    instance->m_GameShowData = std::move(data);
    instance->adPos = adPos;
    // Reads the entry stored above, so it has to follow it.
    instance->StartDownImg();
}

void NXAdDetilUI::StartDownImg() {
    if (m_GameShowData && !m_GameShowData->img.empty()) TextureTool::DownTexture(m_GameShowData->img, this);
}

void NXAdDetilUI::TextureComplete(const std::string&, std::shared_ptr<engine::Texture> texture) {
    // After a failed download the panel keeps its former picture and text, and nothing is
    // reported.
    if (!texture || !m_GameShowData) return;
    imgBG->texture = std::move(texture);
    Present(*m_GameShowData, adPos, textDescribe);
}

void NXAdDetilUI::OnClickAdButton() { Follow(m_GameShowData); }

void NXAdDetilUI::OnClose() { UIManager::instance->HidePanel(PanelNames::NXAdDetilUI(), true); }

}  // namespace lumenar
