#pragma once
#include <string_view>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

/// Lets an offer's card glow once, a while after it appears.
class PushItemUI : public Component {
public:
    static void Describe(Type<PushItemUI>& type);

    Ref<Node> cardParticle;
    float waitTime = 2;

private:
    void OnEnabled() override { StartRoutine(Glow()); }
    Routine Glow();
};

/// Hands over a small gift of diamonds, and goes.
class PushConfirmUI : public Component {
public:
    static void Describe(Type<PushConfirmUI>& type);

    void OnClickOK();
};

struct ConfigTools {
    /// Splits at ","; a piece that is no whole number gives 0.
    static void StrToIntArry(std::string_view data, std::vector<int>& res);
};

}  // namespace lumenar
