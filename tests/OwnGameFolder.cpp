// Linked into the test programs that play songs or start the game as it starts: before the
// first test the program moves into a game folder of its own (see support/GameFolder.h) and
// points $XDG_DATA_HOME at its save store, so the replays a finished song writes, the replay
// folder the start-up makes and anything else the game writes beside its assets stay out of the
// source tree; temporary folders are made inside it too. CTest runs every test in a process of
// its own, so each test has its own folder and the programs' tests run in parallel.
#include "support/GameFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class OwnGameFolder : public ::testing::Environment {
public:
    void SetUp() override {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename().string();
        previous_ = std::filesystem::current_path();
        folder_ = std::make_unique<testgame::GameFolder>(std::vector<std::filesystem::path>{}, program);
        ::setenv("XDG_DATA_HOME", folder_->dataHome().c_str(), 1);
        // The fixtures' save stores and scratch folders go inside it too, so two programs whose
        // tests share a name never share one.
        const std::filesystem::path scratch = folder_->root() / "tmp";
        std::filesystem::create_directories(scratch);
        ::setenv("TMPDIR", scratch.c_str(), 1);
        std::filesystem::current_path(folder_->root());
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::current_path(previous_, error);
        folder_.reset();
    }

private:
    std::filesystem::path previous_;
    std::unique_ptr<testgame::GameFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new OwnGameFolder);

} // namespace
