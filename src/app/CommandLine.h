/*
 * Binds each command-line option to a field of the caller's `LaunchOptions`. Nothing is read here:
 * the values arrive when the caller parses, through references kept by the parser, so `options`
 * must live until the parse is over.
 */
#pragma once
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/app/Application.h"

namespace lumenar {

/// The options that the game and the test driver share.
inline void AddLaunchOptions(CLI::App& commandLine, engine::LaunchOptions& options) {
    // The trailing `%c` catches leftovers: "540x960" fills two fields and passes, while "540x960p"
    // fills three and is refused. `%5d` reads at most five characters, so a long number cannot
    // overflow the int before the range check.
    const auto setSize = [&options](const std::string& size) {
        constexpr int kSmallest = 90, kLargest = 8192;
        const auto fits = [](int pixels) { return pixels >= kSmallest && pixels <= kLargest; };
        char rest = 0;
        if (std::sscanf(size.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 ||
            !fits(options.width) || !fits(options.height)) {
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
        }
    };
    const auto setPlatform = [&options](const std::string& name) {
        using enum engine::PlatformKind;
        // The `IsMember` check below runs before this callback, so the last branch is reached by
        // "android" alone.
        options.platform = name == "ios" ? Ios : name == "editor" ? Editor : Android;
    };

    commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--save-dir", options.saveFolder, "Where the save lies")->type_name("DIR");
    commandLine.add_option_function<std::string>("--platform", setPlatform, "The edition to behave as")
        ->check(CLI::IsMember({"android", "ios", "editor"}));
    commandLine.add_flag("--tv", options.tv, "The TV edition, played with arrows, confirm and back");
    commandLine.add_flag("--verbose", options.verbose, "Print the game's log");
    // Without extra arguments each `--set` takes one value, and a word after it is not swallowed
    // as a second.
    commandLine.add_option("--set", options.settings, "A setting, such as a server's address")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    commandLine.add_option("--mount", options.mounts, "A folder to lay over the content")
        ->type_name("DIR")
        ->allow_extra_args(false);
    commandLine.add_option("--scene", options.scene, "The scene to start with")->type_name("PATH");
}

}  // namespace lumenar
