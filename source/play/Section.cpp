/*
 * Gives the shared COPYCAT its storage and stores a section's length.
 */
#include "play/Section.h"

int Section::COPYCAT = 0;

Section::Section(int lengthInSteps) : lengthInSteps(lengthInSteps) {}
