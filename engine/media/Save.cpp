/*
 * Loads one JSON save slot into data and writes it back when its text has changed. bind() resets
 * the slot's state, reads the file and remembers its exact text; flush() serialises data with
 * overridden fields put back and compares the result with that text. writable_ turns false when an
 * unreadable file could not be moved away, and flush() then refuses to write.
 */
#include "engine/media/Save.h"

#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"
#include "engine/media/Time.h"

#include <cstdlib>

namespace engine {

namespace {

std::string& storeOverride() {
    static std::string folder;
    return folder;
}

// Each part must be one path component, or a slot could land outside the store folder. The length
// 3 is given because the set holds a zero byte, where a plain literal would end.
bool isSafeSlotPart(const std::string& part) {
    if (part.empty() || part == "." || part == "..") return false;
    return part.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

} // namespace

Save::Save() : data(Dynamic::object()) {}

void Save::setStoreFolder(const std::string& folder) { storeOverride() = folder; }

std::string Save::storeFolder() {
    if (!storeOverride().empty()) return storeOverride();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    return Files::cwd() + "save";
}

std::string Save::filePath() const {
    if (!bound_) return {};
    return storeFolder() + "/" + path_ + "/" + name_ + ".json";
}

bool Save::bind(const std::string& name, const std::string& path) {
    if (bound_ && name == name_ && path == path_) return true;
    if (!isSafeSlotPart(name) || !isSafeSlotPart(path)) {
        ZQ_TRACE("refused save slot \"" + name + "\" in \"" + path + "\"");
        return false;
    }
    // A refused name leaves the bound slot as it was. From here the former slot is dropped without
    // a flush, so changes that must last need flush() or close() first.
    name_ = name;
    path_ = path;
    bound_ = true;
    writable_ = true;
    data = Dynamic::object();
    lastStored_.clear();
    lastStoredKnown_ = false;
    overrides_.clear();

    const std::string file = filePath();
    // A flush cut short by a crash leaves its temporary file beside the slot.
    Files::removeLeftoverTemporaries(storeFolder() + "/" + path_, name_ + ".json");
    // A missing file is a new slot. lastStoredKnown_ stays false, so the first flush writes even
    // an empty record.
    if (!Files::exists(file)) return true;
    std::string text;
    Json::Result parsed;
    if (Files::readText(file, text))
        parsed = Json::parse(text);
    else
        parsed.error = "the file cannot be opened";
    if (parsed.ok && !parsed.value.isObject()) parsed.error = "not a record";
    if (parsed.ok && parsed.value.isObject()) {
        data = parsed.value;
        lastStored_ = std::move(text);
        lastStoredKnown_ = true;
        return true;
    }
    const std::string aside = file + ".unreadable-" + std::to_string(Time::now());
    if (Files::rename(file, aside)) {
        ZQ_TRACE("save " + file + " could not be read (" + parsed.error + "), kept as " + aside +
                 "; starting from defaults");
    } else {
        // Writing now would replace the only copy of the unreadable file.
        writable_ = false;
        ZQ_TRACE("save " + file + " could not be read (" + parsed.error +
                 ") nor moved aside; this slot will not be written");
    }
    return false;
}

bool Save::flush() {
    if (!bound_) return false;
    if (!writable_) {
        ZQ_TRACE("save " + filePath() + " is not written: the stored file could not be moved aside");
        return false;
    }
    if (!Files::createDirectory(storeFolder() + "/" + path_)) {
        ZQ_TRACE("cannot create the save folder " + storeFolder() + "/" + path_);
        return false;
    }
    Dynamic stored = data;
    if (!overrides_.empty()) {
        // The stored values go into a clone so that data keeps the overrides. With 5 stored and 0
        // overridden, 5 is written; once the game sets 3, 3 is written.
        stored = data.clone();
        for (const auto& [key, field] : overrides_) {
            if (!(stored.get(key) == field.value)) continue; // the game changed it since
            if (field.had)
                stored.set(key, field.stored);
            else
                stored.remove(key);
        }
    }
    std::string text;
    Json::write(stored, text, true);
    if (lastStoredKnown_ && text == lastStored_) return true;
    // A failed write leaves lastStored_ alone, so the next flush tries again.
    if (!Files::writeText(filePath(), text)) return false;
    ++writeCount_;
    lastStored_ = std::move(text);
    lastStoredKnown_ = true;
    return true;
}

void Save::overrideField(const std::string& key, const Dynamic& value) {
    // A second override keeps the first one's saved value: 5 overridden by 0 and then by 1 still
    // stores 5.
    const auto known = overrides_.find(key);
    Override field{value, known != overrides_.end() ? known->second.stored : data.get(key).clone(),
                   known != overrides_.end() ? known->second.had : data.has(key)};
    data.set(key, value.clone());
    overrides_[key] = std::move(field);
}

Save& Save::global() {
    static Save save;
    return save;
}

void Save::close() {
    if (bound_) flush();
    bound_ = false;
    writable_ = false;
    lastStored_.clear();
    lastStoredKnown_ = false;
    name_.clear();
    path_.clear();
    data = Dynamic::object();
    overrides_.clear();
}

} // namespace engine
