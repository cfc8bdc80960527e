// The process entry of the game: everything happens in ApplicationMain.
#include "frame/ApplicationMain.h"

#include <string>
#include <vector>

int main(int argc, char** argv) { return ApplicationMain::main(std::vector<std::string>(argv + 1, argv + argc)); }
