/*
 * Records the node's children once at creation, ordered by how far they lie along `direct`, and on
 * each Sort sets the active ones at equal distances from the first one's original place.
 * UISortItem asks for a new Sort when it is switched on or off.
 */
#include "ui/framework/panels/AutoSort.h"

#include "engine/ui/Frame.h"

namespace lumenar {
namespace {

const Register<AutoSort, UISortItem> kRegistered;

Vec3 StepOf(SortDirect direct) {
    // Indexed by SortDirect, so the order must match its enumerators.
    constexpr Vec3 kSteps[] = {Vec3::Down(), Vec3::Up(), Vec3::Right(), Vec3::Left()};
    return kSteps[static_cast<int>(direct)];
}

}  // namespace

int SortItem::CompareTo(const SortItem& item) const {
    return Dot(obj->LocalPosition(), StepOf(dirct)) < Dot(item.obj->LocalPosition(), StepOf(dirct)) ? -1 : 1;
}

void AutoSort::Describe(Type<AutoSort>& type) {
    type.Field("itemSize", &AutoSort::itemSize)
        .Field("direct", &AutoSort::direct)
        .Method("Sort", &AutoSort::Sort);
}

void AutoSort::OnCreated() {
    for (const Ref<Node>& child : node->Children()) {
        SortItem& item = sorts.emplace_back(SortItem{.index = child->SiblingIndex(), .obj = child, .dirct = direct});
        for (const Ref<engine::Frame>& frame : child->GetAllInChildren<engine::Frame>(Inactive::Include)) {
            item.width = std::max(item.width, frame->Width());
            item.height = std::max(item.height, frame->Height());
        }
    }
    // A tie gives 1 both ways, which the test below 0 reads as equal, and the stable sort then
    // keeps the child order.
    std::ranges::stable_sort(sorts, [](const SortItem& a, const SortItem& b) { return a.CompareTo(b) < 0; });
    if (!sorts.empty()) anchorPos = sorts.front().obj->LocalPosition();
}

void AutoSort::GOPositionAdaption() {
    // With an `itemSize` of 160 and the second of three hidden, the third stands 160 from the
    // anchor.
    Vec3 place = anchorPos;
    for (const SortItem& item : sorts) {
        if (!item.obj || !item.obj->IsActiveSelf()) continue;  // an entry whose child was destroyed takes no step
        item.obj->SetLocalPosition(place);
        place += StepOf(direct) * static_cast<float>(itemSize);
    }
}

void UISortItem::SortParent() {
    if (const Ref<AutoSort> sort = node->Parent() ? node->Parent()->Get<AutoSort>() : nullptr) sort->Sort();
}

}  // namespace lumenar
