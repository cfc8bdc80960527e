#pragma once
// The reading shared by the driver's script files (key scripts and input scripts): the file's
// text, its lines numbered from 1 with blank lines and lines starting with '#' skipped, and
// whole words read as finite numbers. What a line means is left to each script.
#include <functional>
#include <sstream>
#include <string>

class ScriptLines {
public:
    // Called with a line's number, the line itself, its first word and the words after it.
    using LineReader =
        std::function<void(int number, const std::string& line, const std::string& first, std::istringstream& words)>;

    // Calls read for every line of text that is neither blank nor a comment, in file order.
    static void forEach(const std::string& text, const LineReader& read);
    // True (and out set) when the whole word is a finite number.
    static bool readNumber(const std::string& word, double& out);
    // The text of a script file; empty, with a trace naming the script kind, when it cannot be read.
    static std::string load(const std::string& path, const std::string& kind);
};
