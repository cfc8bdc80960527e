#pragma once
// Small text helpers: a text asset as a list of trimmed lines, a range of integers and the
// display names of the three difficulties.
#include <optional>
#include <string>
#include <vector>

class CoolUtil {
public:
    static inline const std::vector<std::string> difficultyArray = {"EASY", "NORMAL", "HARD"};

    // The display name of the song context's difficulty (PlayState::storyDifficulty), or of a
    // given one; nothing for a difficulty outside 0..2.
    static std::optional<std::string> difficultyString();
    static std::optional<std::string> difficultyString(int difficulty);
    // The lines of a text asset, each trimmed (so "\r\n" line ends give the same lines);
    // empty lines inside stay. A missing asset gives no lines and a trace.
    static std::vector<std::string> coolTextFile(const std::string& path);
    // The same on a given text.
    static std::vector<std::string> coolStringFile(const std::string& text);
    // [min, min + 1, ..., max - 1]; empty when max <= min.
    static std::vector<int> numberArray(int max, int min = 0);
};
