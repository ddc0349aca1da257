/*
 * Answers with an empty skill name or a zero cooldown, logging a warning each time.
 */
#include "systems/pets/PetInf.h"

#include "engine/base/Log.h"

namespace lumenar {

std::string DefaultPetInfImpl::GetSkillName(int) {
    engine::Log::Warning("默认实现");
    return {};
}

float DefaultPetInfImpl::GetSkillCDTime(int, int) {
    engine::Log::Warning("默认实现");
    return 0;
}

}  // namespace lumenar
