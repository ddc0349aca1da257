#include "systems/common/Evolution.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/spending/ConfigAnalyse.h"
#include "systems/spending/PayTools.h"

namespace lumenar {

namespace {

int EntryCount(std::string_view list) { return list.empty() ? 0 : static_cast<int>(std::ranges::count(list, ',')) + 1; }

}  // namespace

int EvolutionPlan::m_MaxLevel() const { return EntryCount(levelIds); }
int EvolutionPlan::m_MaxEvoLevel() const { return m_EvolutionByLevel.empty() ? 0 : EntryCount(m_EvolutionByLevel) + 1; }

std::optional<EvolutionPlan::Step> EvolutionPlan::StepFrom(int evoLevel) const {
    if (evoLevel < 1 || evoLevel >= m_MaxEvoLevel()) return std::nullopt;
    const auto numbers = ConfigAnalyse::ChangeStringToIntList(engine::Split(m_EvolutionByLevel, ',')[evoLevel - 1], '_');
    if (EntryOr(numbers, 1, -1) < 0) return std::nullopt;
    return Step{numbers.front(), std::max(EntryOr(numbers, 2, 0), 0)};
}

EvolvingItem::EvolvingItem(int itemId, std::shared_ptr<const EvolutionPlan> plan, std::string_view stepsKeyPrefix)
    : itemId(itemId), plan(std::move(plan)), stepsKey(fmt::format("{}{}", stepsKeyPrefix, itemId)) {
    LoadLevelIds();
}

void EvolvingItem::LoadLevelIds() { levelIds = ConfigAnalyse::ChangeStringToIntList(plan->levelIds); }

int EvolvingItem::ItemLevel() const { return Holdings::LevelOf(itemId); }
void EvolvingItem::SetItemLevel(int level) { ItemManager::instance->UpgradeItemTo(itemId, level); }
int EvolvingItem::UpgradeCount() const { return PlayerUtils::GetInt(stepsKey); }
void EvolvingItem::SetUpgradeCount(int count) { PlayerUtils::Save(stepsKey, count); }

Item EvolvingItem::StepCost() const {
    const auto row = LevelRow(ItemLevel());
    return row ? ConfigAnalyse::FirstItem(row->upgradePriceId) : Item();
}

float EvolvingItem::CoolDownCut(int level) const {
    const auto row = LevelRow(level == -1 ? ItemLevel() : level);
    return row ? row->cdBuff : 0;
}

void EvolvingItem::OnBuyUpgradeCount() {
    // At the top level a step would be paid for and lead nowhere.
    if (ItemLevel() < GetMaxLevel() && Holdings::Spend(StepCost())) AddUpgradeCount();
}

void EvolvingItem::AddUpgradeCount() {
    const auto row = LevelRow(ItemLevel());
    // No level beyond the last row: its values could not be shown or used.
    if (!row || ItemLevel() >= GetMaxLevel()) return;
    const int steps = UpgradeCount() + 1;
    const bool isLevelDone = steps >= row->upgradeCount;
    SetUpgradeCount(isLevelDone ? steps - row->upgradeCount : steps);
    if (isLevelDone) SetItemLevel(ItemLevel() + 1);
    Announce();
    Save();
}

bool EvolvingItem::IsEvolvable() const {
    const auto step = plan->StepFrom(m_EvoLevel);
    return step && ItemLevel() >= step->requiredLevel;
}

int EvolvingItem::GetEvoPriceId() const {
    return EntryOr(ConfigAnalyse::ChangeStringToIntList(plan->m_StrEvolutionLevelPrice), m_EvoLevel, kNoPriceId);
}

int EvolvingItem::GetOneKeyEvoPrice() const {
    return EntryOr(ConfigAnalyse::ChangeStringToIntList(plan->m_StrEvolutionPrice), m_EvoLevel, kNoPriceId);
}

int EvolvingItem::GetEvoTargetLevel(int evoLevel) const {
    const auto step = plan->StepFrom(evoLevel);
    return step ? step->requiredLevel : GetMaxLevel();
}

void EvolvingItem::AddEvoLevel(PayPos pos) {
    // Past the last step there is no price, and a paid step would raise the evolution beyond its maximum.
    if (!plan->StepFrom(m_EvoLevel)) return;
    PayTools::UpgradeItem(itemId, GetEvoPriceId(), ItemLevel() + 1, pos, [this](bool paid) { OnUpgradeResult(paid); });
}

void EvolvingItem::EvolveWithOneKey(PayPos pos) {
    // As above.
    if (!plan->StepFrom(m_EvoLevel)) return;
    // A save can stand past its band (an older build's, or a damaged one): the press then buys the grade alone, for
    // the start of the next band would take back levels that were paid for.
    const int target = std::max(GetEvoTargetLevel(m_EvoLevel) + 1, ItemLevel());
    PayTools::UpgradeMaxLevel(itemId, target, GetOneKeyEvoPrice(), pos,
                              [this](bool paid) { OneKeyUpgradeResult(paid); });
}

void EvolvingItem::OnUpgradeResult(bool result) {
    if (!result) return;
    ++m_EvoLevel;
    SetUpgradeCount(0);
    Announce();
    Save();
}

}  // namespace lumenar
