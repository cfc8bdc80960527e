#include "Generators.h"

namespace assetgen {
void generateAudio(const Options&) {}
} // namespace assetgen
