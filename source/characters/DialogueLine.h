#pragma once
// One line of a story dialogue, ":speaker:text", split into who speaks and what is shown.
// Further colons belong to the text; a line without any colon names no speaker and loses
// its first two characters, as the dialogue files have always been read.
#include <optional>
#include <string>

struct DialogueLine {
    std::optional<std::string> speaker; // the second colon-separated piece; none when the line has no ":"
    std::string text;                   // the line from (speaker length + 2) on, trimmed

    static DialogueLine parse(const std::string& line);
};
