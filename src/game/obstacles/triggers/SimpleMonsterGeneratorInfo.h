#pragma once
#include "road/data/records/TriggerRecords.h"

namespace lumenar {

/// A trigger's record of one simple generator: field for field the stored one.
using SimpleMonsterGeneratorInfo = SimpleMonsterGeneratorInfoData;

}  // namespace lumenar
