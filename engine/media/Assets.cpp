#include "engine/media/Assets.h"

#include "engine/core/Trace.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::string Assets::idToPath(const std::string& id) {
    std::string path = id;
    const auto colon = id.find(':');
    if (colon != std::string::npos) path = id.substr(colon + 1);
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        ZQ_TRACE("refused asset id \"" + id + "\"");
        return {};
    }
    std::stringstream parts(path);
    std::string segment;
    while (std::getline(parts, segment, '/')) {
        if (segment == "..") {
            ZQ_TRACE("refused asset id \"" + id + "\"");
            return {};
        }
    }
    return path;
}

std::string Assets::resolvePath(const std::string& id) {
    std::string path = idToPath(id);
    if (path.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    return path;
}

bool Assets::exists(const std::string& id, AssetType) {
    return !resolvePath(id).empty();
}

std::string Assets::getText(const std::string& id) {
    const std::string path = resolvePath(id);
    if (path.empty()) {
        ZQ_TRACE("missing text asset \"" + id + "\"");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<Graphic> Assets::getGraphic(const std::string& id) {
    ZQ_TRACE("images not available yet for \"" + id + "\"");
    return nullptr;
}

void Assets::clearCache() {}

} // namespace engine
