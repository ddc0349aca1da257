/*
 * Turns the command line into Options and hands them to Drive, whose result is the exit code. The
 * parser writes straight into the fields of `options`, so a field whose option is not given keeps
 * its default.
 */
#include "app/CommandLine.h"
#include "drive/Options.h"

int main(int argc, char** argv) {
    lumenar::drive::Options options;
    CLI::App commandLine("Plays Lumenar off screen, at a fixed step, as fast as it goes.");
    commandLine.footer(lumenar::drive::DescribeCommands());
    commandLine.add_option("command", options.command)->required();
    commandLine.add_option("arguments", options.arguments);
    commandLine.add_option("--seed", options.seed, "Seeds the game's random numbers");
    // Both ends are allowed; 61 fails the parse.
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second of game time")->check(CLI::Range(10, 60));
    commandLine.add_flag("--no-draw", options.noDraw, "Draw only the frames that become pictures");
    commandLine.add_flag("--idle", options.idle, "The pilot gives no input in the run");
    commandLine.add_flag("--profile", options.profile,
                         "Prints the run's frames by pass, and what memory holds at its end (see docs/profiling.md)");
    commandLine.add_option("--shots", options.shotsFolder, "Where pictures go; in a run, one every two seconds")
        ->type_name("DIR");
    commandLine.add_option("--date", options.startDate,
                           "The wall clock at launch, as 2025-03-04 10:00:00 (a player who comes back to his save)");
    lumenar::AddLaunchOptions(commandLine, options.launch);
    // On a bad command line, or for --help, this macro prints the message and returns from main,
    // so Drive does not run.
    CLI11_PARSE(commandLine, argc, argv);
    return lumenar::drive::Drive(options);
}
