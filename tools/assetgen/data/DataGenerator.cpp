#include "Generators.h"

namespace assetgen {
void generateData(const Options&) {}
} // namespace assetgen
