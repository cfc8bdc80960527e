#pragma once
// The memory the test process holds now, for tests that bound what a hostile file may cost.
#include <fstream>
#include <string>

namespace testgame {

// Resident set size in MB (VmRSS); 0 when it cannot be read.
inline double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace testgame
