/*
 * Fills the labels and icons of a price from a `PayPrice`. Both `Refresh` forms build just the
 * fragment text and hand over to `Show`, which sets the scale, then the currency side, then the
 * fragment side. The amount travels through `numString`, which has to be set before
 * `CopyToNumText` spreads it over the labels.
 */
#include "systems/spending/PriceItem.h"

#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {

namespace {

const Register<PriceItem, PriceItemScaleManager> kRegistered;

void ShowIconOf(Ref<engine::Picture> picture, int itemId) {
    if (picture) ImageUtil::SetSprite(picture, Holdings::Of(itemId).spriteName);
}

}  // namespace

void PriceItem::Describe(Type<PriceItem>& type) {
    type.Field("num", &PriceItem::num)
        .Field("NumTexts", &PriceItem::NumTexts)
        .Field("icon", &PriceItem::icon)
        .Field("fragObj", &PriceItem::fragObj)
        .Field("fragIcon", &PriceItem::fragIcon)
        .Field("fragNumText", &PriceItem::fragNumText)
        .Method("SetScale", &PriceItem::SetScale);
}

void PriceItemScaleManager::Describe(Type<PriceItemScaleManager>& type) {
    type.Field("m_PriceItemScale", &PriceItemScaleManager::m_PriceItemScale);
}

void PriceItem::Refresh(const PayPrice& price, std::string_view) { Show(price, engine::ToText(price.fragCount)); }

// Writes the fragments as held/needed: with 3 in hand and a price of 10 the text is "3/10".
void PriceItem::Refresh(int priceId, std::string_view) {
    const PayPrice price = PayTools::GetPrice(priceId);
    Show(price, fmt::format("{}/{}", Holdings::Of(price.fragId).Count(), price.fragCount));
}

void PriceItem::Show(const PayPrice& price, const std::string& fragmentText) {
    if (PriceItemScaleManager::instance) SetScale(PriceItemScaleManager::instance->m_PriceItemScale);

    const bool hasCurrency = price.payType == PayType::Currency;
    if (icon) icon->node->SetActive(hasCurrency);
    if (hasCurrency) {
        ShowIconOf(icon, price.itemId);
        numString = engine::ToText(static_cast<int>(price.payNum));
    } else {
        // A price paid in fragments alone is not free, and an unknown one is not either.
        numString = price.isKnown && !price.canUseFrag ? LanguageManager::GetString("免费") : "";
    }
    CopyToNumText();

    if (!fragObj) return;
    fragObj->SetActive(price.canUseFrag);
    if (!price.canUseFrag) return;
    ShowIconOf(fragIcon, price.fragId);
    if (fragNumText) fragNumText->SetText(fragmentText);
}

void PriceItem::CopyToNumText() {
    if (NumTexts.empty() && num) num->SetText(numString);
    // Decoded first so that a character of several bytes lands whole in one label.
    const std::u32string characters = engine::DecodeUtf8(numString);
    for (std::size_t i = 0; i < NumTexts.size(); ++i) {
        // Three labels show "1250" as "1", "2" and "50". A short amount such as "7" gives "7" and
        // two empty texts, which clears what a longer amount left behind. The entries are used
        // untested, so each must be set.
        const std::size_t length = i + 1 < NumTexts.size() ? 1 : characters.npos;
        NumTexts[i]->SetText(i < characters.size() ? engine::EncodeUtf8(characters.substr(i, length)) : "");
    }
}

}  // namespace lumenar
