#pragma once

namespace lumenar::drive {

class Session;

/// Before each frame: tells the session whether a run is on and, if so, digests the hero's place and the run's values.
void WatchRun(Session& session);

}  // namespace lumenar::drive
