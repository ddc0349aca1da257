/*
 * Runs one named command in a session and turns the outcome into an exit status. Command objects
 * enter themselves in a shared table as they are constructed; Drive creates the session, and
 * ReachesGoal looks the command up and runs it.
 */
#include <fmt/core.h>

#include "drive/Session.h"
#include "engine/base/Faults.h"
#include "engine/base/Strings.h"
#include "engine/resources/ContentCheck.h"

namespace lumenar::drive {
namespace {

struct Entry {
    std::string usage, help;
    Command::Run run;
};

// A local static exists from its first use, so commands in other files can register during static
// initialisation, whose order across files is unspecified.
std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> commands;
    return commands;
}

bool ReachesGoal(Session& session, const Options& options) {
    try {
        const auto found = Commands().find(options.command);
        if (found == Commands().end()) throw Failure(DescribeCommands());
        const Entry& command = found->second;
        // The usage text doubles as the argument count: "monkey SECONDS" has two words, so exactly
        // one argument is accepted.
        if (options.arguments.size() + 1 != engine::Words(command.usage).size()) throw Failure("usage: " + command.usage);
        command.run(session, options.arguments);
        return true;
    } catch (const std::exception& error) {
        // Caught here and not in Drive, so that a failed command still gets its session report.
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

const Command kCheck("check", "loads all content and resolves every reference",
                     [](Session&, const std::vector<std::string>&) { engine::ContentCheck::RunAll(); });

}  // namespace

Command::Command(std::string_view usage, std::string_view help, Run run) {
    Commands()[engine::Words(usage).front()] = {std::string(usage), std::string(help), run};
}

std::string DescribeCommands() {
    std::string text = "Commands:";
    for (const auto& [name, command] : Commands()) text += fmt::format("\n  {:<28}{}", command.usage, command.help);
    return text;
}

int Drive(Options options) {
    try {
        // A look is one picture; the frames before it need no drawing.
        options.noDraw |= options.command == "show";
        Session session(options);
        const bool reachedGoal = ReachesGoal(session, options);
        fmt::print("{}\n", session.Report(reachedGoal));
        // A recorded fault fails the run even when the command itself succeeded.
        return reachedGoal && engine::Faults::Count() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace lumenar::drive
