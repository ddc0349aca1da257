#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace lumenar::drive {

struct Options {
    std::string command;
    std::vector<std::string> arguments;
    engine::LaunchOptions launch;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    bool noDraw = false;  ///< only the frames that become pictures are drawn
    bool idle = false;    ///< the pilot gives no input in the run
    bool profile = false; ///< drawn frames of the run are profiled by pass
    std::string shotsFolder;
    std::string startDate; ///< the wall clock at launch; empty for an ordinary Monday
};

/// Carries out the command, prints the report and returns the exit status.
int Drive(Options options);
/// A line for each command.
std::string DescribeCommands();

}  // namespace lumenar::drive
