#pragma once
// The game's save slot bound in a fresh temporary store folder named after the running test, and
// its removal, for fixtures whose tests read and write the save.
#include "engine/core/G.h"
#include "engine/media/Dynamic.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testgame {

// Makes <temp>/<prefix><test name>, points the save store at it and binds the game's slot with no
// data (with bind false the slot is closed: the unbound default slot, empty). Returns the folder.
inline std::filesystem::path openSaveStore(const std::string& prefix, bool bind = true) {
    std::filesystem::path store = std::filesystem::temp_directory_path() /
        (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    engine::Save::setStoreFolder(store.string());
    engine::Save& save = engine::G::save();
    save.close();
    if (!bind) return store;
    save.bind("zemtor", "tamberlow");
    save.data = engine::Dynamic::object();
    return store;
}

// Closes the slot, unsets the store folder and removes what openSaveStore made.
inline void closeSaveStore(const std::filesystem::path& store) {
    engine::G::save().close();
    engine::Save::setStoreFolder("");
    std::filesystem::remove_all(store);
}

} // namespace testgame
