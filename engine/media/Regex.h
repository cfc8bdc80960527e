#pragma once
// Regular expressions over UTF-8 text (PCRE, compiled as UTF with Unicode properties). Option
// letters: i caseless, m multi-line, s dot matches newlines, g ungreedy. A pattern that does not
// compile is traced and matches nothing.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Regex {
public:
    Regex(const std::string& pattern, const std::string& options = "");
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool valid() const { return code_ != nullptr; }
    // Searches text from `from`; on success the groups can be read.
    bool match(const std::string& text, std::size_t from = 0);
    // Group n of the last match (0 the whole match); empty when it did not take part.
    std::string matched(int n) const;
    // Position and length of the last whole match.
    std::size_t matchedPos() const { return groups_.empty() ? 0 : static_cast<std::size_t>(groups_[0]); }
    std::size_t matchedLength() const;
    // Every match replaced by `by`, where $1..$9 stand for groups.
    std::string replace(const std::string& text, const std::string& by);
    std::vector<std::string> split(const std::string& text);

private:
    void* code_ = nullptr;
    void* extra_ = nullptr;
    int groupCount_ = 0;
    std::string subject_;
    std::vector<int> groups_;
};

} // namespace engine
