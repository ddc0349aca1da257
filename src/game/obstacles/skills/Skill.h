#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class Item;

/// A row of the table "skillConfig"; skill n is row n - 1. The per-level lists hold, with commas and from level 1 on,
/// seconds to add or a percentage ("50%").
struct Skill {
    static void Describe(Type<Skill>& type);

    int skillID = 1;
    int itemID = 1;  ///< the owned item whose level is the skill's
    int durationType = 1;
    float duration = 10;
    float cdTime = 10;
    std::string durationLvlAdd = "2,3,5,6";
    std::string cdTimeLvlAdd = "-2,-3,-5,-6";

    Item& SkillItem() const;
    const std::string& name() const;
    /// Both give 0, with a warning, for a level whose entry is missing or no number.
    float GetCDTime(int level) const;
    float Duration() const;
};

}  // namespace lumenar
