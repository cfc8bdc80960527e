// The headless test driver: plays one chart from its count-down to its end at a fixed frame
// rate, with bot play, a replay or a scripted input file, or (--from-title) the game from its
// title with a key script, and prints a JSON summary.
#include "DriverOptions.h"
#include "SongDriver.h"
#include "TitleDriver.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    const auto options = DriverOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zq-driver: %s\n%s", error.c_str(), DriverOptions::usage());
        return 2;
    }
    if (options->fromTitle) {
        std::printf("%s\n", TitleDriver(*options).run().c_str());
        return 0;
    }
    SongDriver driver(*options);
    if (!driver.setUp(error)) {
        std::fprintf(stderr, "zq-driver: %s\n", error.c_str());
        return 1;
    }
    const std::string summary = driver.run();
    std::printf("%s\n", summary.c_str());
    return 0;
}
