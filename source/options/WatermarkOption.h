#pragma once
// The options entry for the edition watermarks: flips Main::watermarks, which the screens read,
// and keeps save key "watermark" equal to it for the next start.
#include "options/Option.h"

class WatermarkOption : public Option {
public:
    explicit WatermarkOption(std::string description);
    bool press() override;
    std::string updateDisplay() override;
};
