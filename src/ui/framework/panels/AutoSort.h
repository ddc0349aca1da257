#pragma once
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

enum class SortDirect { TopToBottm, BottomToTop, LeftToRight, RightToLeft };

struct SortItem {
    /// -1 when this entry comes first, else 1.
    int CompareTo(const SortItem& item) const;

    int index = 0;
    Ref<Node> obj;
    float height = 0;  ///< of the largest frame in it
    float width = 0;
    SortDirect dirct = SortDirect::BottomToTop;
};

/// Packs the children it was made with along a line, from where the first one stands, skipping the hidden ones.
class AutoSort : public Component {
public:
    static void Describe(Type<AutoSort>& type);

    int itemSize = 160;
    SortDirect direct = SortDirect::BottomToTop;

    void Sort() { GOPositionAdaption(); }
    void GOPositionAdaption();
    void Flush() {}

private:
    void OnCreated() override;
    void OnEnabled() override { Sort(); }

    std::vector<SortItem> sorts;
    Vec3 anchorPos;
};

/// On a child of an AutoSort: has the list packed again when the child is shown or hidden.
class UISortItem : public Component {
private:
    void OnEnabled() override { SortParent(); }
    void OnDisabled() override { SortParent(); }
    void SortParent();
};

}  // namespace lumenar
