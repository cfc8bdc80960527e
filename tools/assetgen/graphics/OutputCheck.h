#pragma once
// After the graphics are written, checks them against the key list: every file exists and
// every animation prefix has its frames. Problems are printed; the count is returned.
#include <string>

namespace assetgen {

class OutputCheck {
public:
    static int run(const std::string& root);
};

} // namespace assetgen
