#pragma once
// The game's save object: a record of loosely typed fields (data) kept in a JSON file per slot.
// Before the first bind it is an in-memory default slot that is never written. bind(name, path)
// opens the slot stored at <store>/<path>/<name>.json, where the store is $XDG_DATA_HOME, else
// ~/.local/share (tests point it elsewhere with setStoreFolder). flush() writes the slot through a
// temporary file and a rename; a flush whose bytes equal the ones last read or written is skipped,
// so screens may flush every frame at no cost. A stored file that cannot be read is moved aside to
// "<name>.json.unreadable-<ms>" (never deleted), traced, and the slot starts empty. Binding a slot
// removes the temporary files of its flushes that a crash left beside it (see Files).
// A field may be overridden for the session (a test run's settings): reads of data see the
// override, while flushes store the field as it was before, until the game itself changes it.
#include "engine/media/Dynamic.h"

#include <map>
#include <string>

namespace engine {

class Save {
public:
    Save();

    // Opens the slot; binding the slot that is already bound keeps its data. False when the stored
    // file was unreadable (the slot then starts empty).
    bool bind(const std::string& name, const std::string& path);
    // Writes the bound slot to storage; false (with a trace) when it is not bound or the write failed.
    // Nothing is written when the slot's text equals the bytes last read from or written to its file.
    bool flush();
    // Files actually written by flush() since the process started (skipped flushes not counted).
    int writeCount() const { return writeCount_; }
    // Flushes, then returns to an unbound default slot.
    void close();

    bool isBound() const { return bound_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // The file of the bound slot; empty before a bind.
    std::string filePath() const;

    // The fields of the slot (always an object).
    Dynamic data;

    // Sets data[key] for this session only: flushes write the value the field held before (or
    // leave the field out when it had none), unless data[key] no longer equals the override.
    // Overrides end with the slot (bind of another slot, close).
    void overrideField(const std::string& key, const Dynamic& value);

    // The folder that holds every slot; an empty folder restores the platform's default.
    static void setStoreFolder(const std::string& folder);
    static std::string storeFolder();
    // The process-wide save object.
    static Save& global();

private:
    std::string name_;
    std::string path_;
    bool bound_ = false;
    bool writable_ = false;
    // The slot's file content as last read or written; empty when unknown.
    std::string lastStored_;
    bool lastStoredKnown_ = false;
    int writeCount_ = 0;
    struct Override {
        Dynamic value;    // what the session reads
        Dynamic stored;   // what the slot held before
        bool had = false; // whether the slot had the field at all
    };
    std::map<std::string, Override> overrides_;
};

} // namespace engine
