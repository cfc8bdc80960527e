#include "Generators.h"

namespace assetgen {
void generateGraphics(const Options&) {}
} // namespace assetgen
