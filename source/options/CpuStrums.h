#pragma once
// The options entry for save key "cpuStrums": the opponent's receptors light up when its notes reach them.
#include "options/ToggleOption.h"

class CpuStrums : public ToggleOption {
public:
    explicit CpuStrums(std::string description);
};
