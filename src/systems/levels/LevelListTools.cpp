/*
 * Makes one copy of a template under a grid node for each entry of a list. Only the number of
 * entries is used, never their contents.
 */
#include "systems/levels/LevelListTools.h"

namespace lumenar {

namespace {

const Register<LevelEffectControl> kRegistered;

Ref<Node> AddCell(Ref<Node> grid, Ref<Template> entry, bool isZero) {
    const Ref<Node> cell = Instantiate(entry, Vec3(), Quat(), grid);
    // A zero scale hides the cell but keeps it among the grid's children, so positions still match
    // the entries.
    cell->SetLocalScale(isZero ? Vec3() : Vec3::One());
    return cell;
}

}  // namespace

void Extensions::AddItemToGrid(Ref<Node> t, Ref<Template> entry, std::span<const Item> items, bool isZero) {
    for (std::size_t i = 0; i < items.size(); ++i) AddCell(t, entry, isZero);
}

void Extensions::AddItemToGrid(Ref<Node> t, Ref<Template> entry, std::span<const std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) AddCell(t, entry, false);
}

void Extensions::AddItemToGridSetPosition(Ref<Node> t, Ref<Template> entry, std::span<const Item> items, bool isZero, float distance) {
    // With a distance of 120 the cells stand at x 0, 120 and 240.
    for (std::size_t i = 0; i < items.size(); ++i) AddCell(t, entry, isZero)->SetLocalPosition({static_cast<float>(i) * distance, 0, 0});
}

}  // namespace lumenar
