/*
 * Splits script text into lines and reads numbers for both script parsers, which give their own
 * meaning to each line through the callback.
 */
#include "ScriptLines.h"

#include "engine/core/Trace.h"

#include <cmath>
#include <exception>
#include <fstream>

void ScriptLines::forEach(const std::string& text, const LineReader& read) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        // Reading a word passes over leading blanks, so an indented '#' line is skipped too, and
        // first is never empty when read is called.
        if (!(words >> first) || first[0] == '#') continue;
        read(number, line, first, words);
    }
}

bool ScriptLines::readNumber(const std::string& word, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(word, &used);
        // stod stops at the first character it cannot use: "12ms" uses 2 of 4 and is refused. It
        // also accepts "inf" and "nan", hence the finite test.
        return used == word.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

std::string ScriptLines::load(const std::string& path, const std::string& kind) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ZQ_TRACE(kind + " \"" + path + "\" could not be read; no keys are pressed");
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
