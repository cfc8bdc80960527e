#pragma once
// Holds one text that the character select prints when a character is chosen. Not stored in
// the save object; nothing assigns it.
#include <string>

class BfSave {
public:
    static inline std::string bfMode;
};
