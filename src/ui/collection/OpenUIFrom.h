#pragma once

namespace lumenar {

/// Where a collection panel was opened from, and returns to.
enum class OpenUIFrom { UISelectRole = 1, UIFight, GameRun, GameLevels };

}  // namespace lumenar
