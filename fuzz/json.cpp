// The JSON reader: any bytes give a tree or a reason, and what it reads the writer writes back
// as text the reader takes again.
#include "engine/media/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Json::Result read = engine::Json::parse(text);
    if (read.ok != read.error.empty()) std::abort();
    if (read.ok) {
        const engine::Json::Result again = engine::Json::parse(engine::Json::stringify(read.value));
        if (!again.ok) std::abort();
    }
    return 0;
}
