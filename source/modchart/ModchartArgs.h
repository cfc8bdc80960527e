#pragma once
// The arguments of one script function call, read by kind. An absent argument (or nil) reads
// as 0, false or no text:
//   whole:  a number cut toward zero to a 32-bit integer (not a number, or out of range: 0);
//   number: a double (a text reads as the number at its start, 0 when none);
//   flag:   true for true, or for a number that is not 0 once cut toward zero;
//   text:   a text, or a number in its text form (4 gives "4").
#include "engine/media/Dynamic.h"

#include <optional>
#include <string>
#include <vector>

class ModchartArgs {
public:
    explicit ModchartArgs(const std::vector<engine::Dynamic>& args) : args_(args) {}

    int whole(std::size_t i) const;
    double number(std::size_t i) const;
    bool flag(std::size_t i) const;
    std::optional<std::string> text(std::size_t i) const;
    // text(i), or "" when absent.
    std::string textOr(std::size_t i) const { return text(i).value_or(""); }

    // Cuts a number toward zero into the 32-bit range (not a number, or out of range: 0).
    static int cut(double value);

private:
    engine::Dynamic at(std::size_t i) const { return i < args_.size() ? args_[i] : engine::Dynamic(); }
    const std::vector<engine::Dynamic>& args_;
};
