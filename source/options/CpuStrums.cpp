/*
 * Adds only a save key and label texts to ToggleOption.
 */
#include "options/CpuStrums.h"

CpuStrums::CpuStrums(std::string description)
    : ToggleOption(std::move(description), "cpuStrums", "Light CPU Strums", "CPU Strums stay static") {}
