/*
 * Compiles a PCRE pattern and builds replacing and splitting on repeated searches. Each search
 * goes through match(), which keeps a copy of the text and the group offsets for matched(),
 * matchedPos() and matchedLength() to read. replace() and split() overwrite that state too, so
 * groups needed later must be read first. All positions are byte offsets into the text.
 */
#include "engine/media/Regex.h"

#include "engine/core/Trace.h"

#include <pcre.h>

#include <cctype>

namespace engine {

Regex::Regex(const std::string& pattern, const std::string& options) {
    int flags = PCRE_UTF8 | PCRE_UCP;
    for (char o : options) {
        switch (o) {
        case 'i':
            flags |= PCRE_CASELESS;
            break;
        case 'm':
            flags |= PCRE_MULTILINE;
            break;
        case 's':
            flags |= PCRE_DOTALL;
            break;
        case 'g':
            flags |= PCRE_UNGREEDY;
            break;
        default:
            break;
        }
    }
    const char* error = nullptr;
    int offset = 0;
    pcre* code = pcre_compile(pattern.c_str(), flags, &error, &offset, nullptr);
    // code_ stays null here, so match() finds nothing, replace() returns the text unchanged and
    // split() returns it whole.
    if (!code) {
        ZQ_TRACE("bad regular expression \"" + pattern + "\" at " + std::to_string(offset) + ": " +
                 (error ? error : "?"));
        return;
    }
    code_ = code;
    extra_ = pcre_study(code, 0, &error);
    pcre_fullinfo(code, static_cast<pcre_extra*>(extra_), PCRE_INFO_CAPTURECOUNT, &groupCount_);
}

Regex::~Regex() {
    if (extra_) pcre_free_study(static_cast<pcre_extra*>(extra_));
    if (code_) pcre_free(code_);
}

Regex::Regex(Regex&& other) noexcept { *this = std::move(other); }

// Swapping hands this object's old pattern to other, whose destructor frees it.
Regex& Regex::operator=(Regex&& other) noexcept {
    if (this != &other) {
        std::swap(code_, other.code_);
        std::swap(extra_, other.extra_);
        std::swap(groupCount_, other.groupCount_);
        subject_.swap(other.subject_);
        groups_.swap(other.groups_);
    }
    return *this;
}

bool Regex::match(const std::string& text, std::size_t from) {
    groups_.clear();
    if (!code_ || from > text.size()) return false;
    // PCRE wants three ints per group: start and end pairs, then a last third as its own
    // workspace. Two groups plus the whole match need 9 ints, of which the first 6 are kept.
    std::vector<int> vector(static_cast<std::size_t>((groupCount_ + 1) * 3));
    const int rc = pcre_exec(static_cast<pcre*>(code_), static_cast<pcre_extra*>(extra_), text.data(),
                             static_cast<int>(text.size()), static_cast<int>(from), 0, vector.data(),
                             static_cast<int>(vector.size()));
    if (rc < 0) return false;
    subject_ = text;
    vector.resize(static_cast<std::size_t>((groupCount_ + 1) * 2));
    groups_ = std::move(vector);
    return true;
}

std::string Regex::matched(int n) const {
    if (n < 0 || n > groupCount_ || groups_.empty()) return {};
    const int start = groups_[2 * n], end = groups_[2 * n + 1];
    if (start < 0) return {};
    return subject_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::size_t Regex::matchedLength() const {
    return groups_.empty() ? 0 : static_cast<std::size_t>(groups_[1] - groups_[0]);
}

std::string Regex::replace(const std::string& text, const std::string& by) {
    std::string out;
    std::size_t at = 0;
    while (at <= text.size() && match(text, at)) {
        out.append(text, at, matchedPos() - at);
        for (std::size_t i = 0; i < by.size(); ++i) {
            // One digit is read, so $12 is group 1 followed by a 2. A $ before anything else, or
            // at the end, is copied as it is.
            if (by[i] == '$' && i + 1 < by.size() && std::isdigit(static_cast<unsigned char>(by[i + 1]))) {
                out += matched(by[++i] - '0');
            } else {
                out += by[i];
            }
        }
        const std::size_t next = matchedPos() + matchedLength();
        // After an empty match the position must move on, or the same match would be found
        // forever. Replacing x* by - in "ab" gives "-a-b-".
        if (matchedLength() == 0) {
            if (next < text.size()) out += text[next];
            at = next + 1;
        } else {
            at = next;
        }
    }
    if (at < text.size()) out.append(text, at, std::string::npos);
    return out;
}

std::vector<std::string> Regex::split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    std::size_t search = 0;
    while (search <= text.size() && match(text, search)) {
        // An empty match never cuts: only search moves on, while at keeps the start of the current
        // part. Splitting "a,,b" at a comma gives "a", "" and "b".
        if (matchedLength() == 0) {
            search = matchedPos() + 1;
            continue;
        }
        parts.push_back(text.substr(at, matchedPos() - at));
        at = search = matchedPos() + matchedLength();
    }
    parts.push_back(text.substr(at));
    return parts;
}

} // namespace engine
