#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/items/PayConfigItem.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class PriceItem;
class SimpleTweenAni;

/// The general message dialog, with a price if confirming spends something. Its caller is answered once: true when
/// confirmed, false when closed. A new message replaces an open one, whose caller then hears nothing.
class NoticeUI : public IptvPanel {
public:
    static void Describe(Type<NoticeUI>& type);

    static inline Ref<NoticeUI> instance;

    static void Show(const std::string& message, CallBack_Void_B callback, std::shared_ptr<const PayConfigItem> payItem, bool showCurrency, int depth);

    Ref<engine::Label> labMessage;
    Ref<PriceItem> priceItem;
    Ref<engine::Label> btnText;
    bool OpenWithAni = false;
    float DelayTime = 0;  ///< of the closing animation
    std::vector<Ref<SimpleTweenAni>> OpenAnis;

    void ShowPage(const std::string& message, CallBack_Void_B onAnswer, std::shared_ptr<const PayConfigItem> payItem, bool showCurrency);
    void OnConfirm();
    void Close();
    void OnClose();

private:
    void OnCreated() override { instance = this; }
    void OnEnabled() override;
    void Answer(bool isConfirmed);
    Routine closeDelay();

    CallBack_Void_B callback;
    float tempDelayTime = 0;  ///< the wait of the current closing
    bool flag = false;  ///< the caller has its answer
};

}  // namespace lumenar
