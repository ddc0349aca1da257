#pragma once

namespace lumenar::drive {

/// Before each frame of the TV edition: notes the button that the remote control is on, for the condition `reached`.
void WatchRemote();

}  // namespace lumenar::drive
