#pragma once
#include "core/Vocabulary.h"
#include "systems/spending/PayTools.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

/// Shows a price: a currency icon, the amount and, where there is one, the price in fragments.
class PriceItem : public Component {
public:
    static void Describe(Type<PriceItem>& type);

    std::string numString;
    Ref<engine::Label> num;                    ///< shows the whole amount, unless there are `NumTexts`
    std::vector<Ref<engine::Label>> NumTexts;  ///< one for each character; the last takes what is left over
    Ref<engine::Picture> icon;
    Ref<Node> fragObj;
    Ref<engine::Picture> fragIcon;
    Ref<engine::Label> fragNumText;

    void Refresh(const PayPrice& price, std::string_view _text = {});
    /// This form also shows how many fragments the player has.
    void Refresh(int priceId, std::string_view _text = {});
    void SetScale(float _scale) { node->SetLocalScale(Vec3::One() * _scale); }
    void CopyToNumText();

private:
    void Show(const PayPrice& price, const std::string& fragmentText);
};

/// The scale of every price widget.
class PriceItemScaleManager : public Component {
public:
    static void Describe(Type<PriceItemScaleManager>& type);

    static inline Ref<PriceItemScaleManager> instance;

    float m_PriceItemScale = 0.95f;

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
