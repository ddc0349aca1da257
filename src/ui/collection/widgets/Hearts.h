#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A row of filled and empty icons, which are its children "1", "2" and so on.
class Hearts : public Component {
public:
    static void Describe(Type<Hearts>& type);

    std::string ForeImgName, BackImgName;

    void UpdateHearts(int count);
    void HideAll();
};

}  // namespace lumenar
