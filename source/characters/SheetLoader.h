#pragma once
// Loads the frames of a sheet below "images/" through the asset path rules: the PNG and its
// frame list (a Sparrow XML or a sprite-sheet packer text). A sheet whose image or list is
// missing or broken is traced and gives no frames (null).
#include "frame/Paths.h"

#include <memory>
#include <string>

namespace engine {
class FrameCollection;
}

class SheetLoader {
public:
    static std::shared_ptr<const engine::FrameCollection> sparrow(const std::string& key,
                                                                  const Paths::Library& library = std::nullopt);
    static std::shared_ptr<const engine::FrameCollection> packer(const std::string& key,
                                                                 const Paths::Library& library = std::nullopt);

private:
    static std::shared_ptr<const engine::FrameCollection> load(const std::string& key, const Paths::Library& library,
                                                               bool packer);
};
