/*
 * Parses the launch options and passes them to the engine; `CLI11_PARSE` itself returns from
 * `main` on a bad option or `--help`.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    CLI::App commandLine("Lumenar: carry the light down the road.");
    lumenar::AddLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    return engine::Application::Play("Lumenar", std::move(options));
}
