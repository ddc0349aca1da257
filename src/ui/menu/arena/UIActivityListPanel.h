#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// The list of what can be done beside the levels.
class UIActivityListPanel : public IptvPanel {
public:
    static constexpr const char* Name = "ActivityListPanel";

    static void Describe(Type<UIActivityListPanel>& type);

    void OnClose();
    void OnEnterLottery();
    void OnEnterModel1() {}
};

}  // namespace lumenar
