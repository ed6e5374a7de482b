/*
 * Turns the arguments into options, has the files they name checked, and hands the options and
 * both output streams to the game, whose result becomes the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "App/CommandLine.h"
#include "App/GameApp.h"
#include "Platform/Backends/Sdl/LeakCheck.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Brindle::ParsedCommandLine parsed = Brindle::CommandLine::Parse(arguments, std::getenv);
    if (!parsed.options) {
        std::cerr << "brindle: " << parsed.error << "\n";
        return 2;
    }
    // Comes before the help branch, so a refusal here ends with 2 even when help was asked for.
    if (const std::optional<std::string> refused = Brindle::CommandLine::CheckFiles(*parsed.options)) {
        std::cerr << "brindle: " << *refused << "\n";
        return 2;
    }
    if (parsed.options->help) {
        std::cout << Brindle::CommandLine::HelpText();
        return 0;
    }
    return Brindle::GameApp(*parsed.options, std::cout, std::cerr).Run();
}
