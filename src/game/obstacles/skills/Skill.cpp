/*
 * Describes the fields of a skill row and works out its times for a level. Both times go through
 * one helper that applies the level's entry of a comma list to a base. The duration takes its
 * level from the owned item, while the cooldown takes it from the caller.
 */
#include "game/obstacles/skills/Skill.h"

#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"

namespace lumenar {

namespace {

float AtLevel(float base, std::string_view changes, int level) {
    const std::vector<std::string> entries = engine::Split(changes, ',');
    if (level >= 1 && level <= std::ssize(entries)) {
        const std::string_view entry = entries[level - 1];
        const std::size_t percentSign = entry.find('%');
        // Level 1 reads entry 0. With base 10, the list "2,3,5,6" gives 13 at level 2, while an
        // entry "50%" gives 15. Without a percent sign `substr` takes the whole entry.
        if (const std::optional<float> change = engine::ParseFloat(entry.substr(0, percentSign))) {
            return percentSign == entry.npos ? base + *change : base * (1 + *change / 100);
        }
    }
    VelkoLog::Warning("A skill has no number for the level", level, changes);
    return 0;
}

}  // namespace

void Skill::Describe(Type<Skill>& type) {
    type.Field("skillID", &Skill::skillID)
        .Field("itemID", &Skill::itemID)
        .Field("durationType", &Skill::durationType)
        .Field("duration", &Skill::duration)
        .Field("cdTime", &Skill::cdTime)
        .Field("durationLvlAdd", &Skill::durationLvlAdd)
        .Field("cdTimeLvlAdd", &Skill::cdTimeLvlAdd);
}

Item& Skill::SkillItem() const { return ItemManager::instance->GetItem(itemID); }

const std::string& Skill::name() const { return SkillItem().name; }

float Skill::GetCDTime(int level) const { return AtLevel(cdTime, cdTimeLvlAdd, level); }

float Skill::Duration() const { return AtLevel(duration, durationLvlAdd, SkillItem().Level()); }

}  // namespace lumenar
