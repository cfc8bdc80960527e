#pragma once
// The pixel story scenes: the three dialogue boxes and their opening animations, the two
// portraits that slide in, the pointing hand, the spirit's face and the frantic intro sprite.
#include <string>

namespace assetgen {

class DialogueArt {
public:
    static void write(const std::string& root);
};

} // namespace assetgen
