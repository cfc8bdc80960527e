// Asset generator entry: writes the whole asset tree from code.
//   assetgen --out DIR [--jobs N] [--contact-sheet]
#include "Generators.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    assetgen::Options options;
    options.out = ".";
    for (int i = 1; i < argc; ++i) {
        // The i + 1 < argc test makes a flag that ends the line without its value fall through to
        // the usage branch. For --jobs, atoi gives 0 for text that is no number, and max lifts 0
        // and negatives to 1.
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            options.out = argv[++i];
        else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
            options.jobs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--contact-sheet"))
            options.contactSheet = true;
        else {
            std::fprintf(stderr, "usage: assetgen --out DIR [--jobs N] [--contact-sheet]\n");
            return 2;
        }
    }
    // An exception from one generator skips those after it and ends with status 1; bad arguments
    // end with 2.
    try {
        assetgen::generateGraphics(options);
        assetgen::generateAudio(options);
        assetgen::generateData(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
