#include "options/Option.h"

#include <stdexcept>

// The base versions are never reached by the options screen: it asks values of value entries
// only, and every entry has its own press and row text. Reaching one is a programming error.
std::string Option::getValue() { throw std::logic_error("stub!"); }
bool Option::press() { throw std::logic_error("stub!"); }
std::string Option::updateDisplay() { throw std::logic_error("stub!"); }
bool Option::left() { throw std::logic_error("stub!"); }
bool Option::right() { throw std::logic_error("stub!"); }
