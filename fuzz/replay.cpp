// The replay reader: a record is read whole or refused with a reason.
#include "play/ReplayData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReplayData record;
    std::string reason;
    const bool read = ReplayData::fromJson(std::string(reinterpret_cast<const char*>(data), size), record, reason);
    if (read == !reason.empty()) std::abort();
    if (read) {
        ReplayData again;
        if (!ReplayData::fromJson(record.toJson(), again, reason)) std::abort();
    }
    return 0;
}
