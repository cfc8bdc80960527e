/*
 * Turns a sheet's key into its frames. Both public loaders go through one shared routine and
 * differ only in the list's extension and the parser used. Image and list are looked up in the
 * same library, and both must be present before parsing starts.
 */
#include "characters/SheetLoader.h"

#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"
#include "engine/media/Assets.h"

std::shared_ptr<const engine::FrameCollection> SheetLoader::sparrow(const std::string& key,
                                                                    const Paths::Library& library)
{
    return load(key, library, false);
}

std::shared_ptr<const engine::FrameCollection> SheetLoader::packer(const std::string& key,
                                                                   const Paths::Library& library)
{
    return load(key, library, true);
}

std::shared_ptr<const engine::FrameCollection> SheetLoader::load(const std::string& key,
                                                                 const Paths::Library& library, bool packer)
{
    const std::string base = "images/" + key;
    const std::string imageId = Paths::getPath(base + ".png", engine::AssetType::Image, library);
    // The key "limo/car" pairs images/limo/car.png with images/limo/car.txt for the packer, or
    // with images/limo/car.xml for Sparrow.
    const std::string listId = Paths::getPath(base + (packer ? ".txt" : ".xml"), engine::AssetType::Text, library);

    const auto graphic = engine::Assets::getGraphic(imageId);
    const std::string list = engine::Assets::getText(listId);
    if (!graphic || graphic->empty() || list.empty()) {
        ZQ_TRACE("sheet \"" + key + "\" could not be loaded; drawn without frames");
        return nullptr;
    }
    auto frames = packer ? engine::FrameCollection::fromSpriteSheetPacker(graphic, list, listId)
                         : engine::FrameCollection::fromSparrow(graphic, list, listId);
    // A list that parses to no frames also ends as null, so callers have just one failure to test
    // for.
    if (!frames || frames->empty())
        return nullptr;
    return frames;
}
