#pragma once
// A game folder of a benchmark's own, in a temporary directory: the generated tree seen through
// links, with an empty replay folder (every finished song writes its replay there) and an empty
// mod folder, so that a benchmark run writes nothing into the source tree. The folder is removed
// when the object goes.
#include <unistd.h>

#include <filesystem>
#include <string>

class BenchFolder {
public:
    explicit BenchFolder(const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path source = ZQ_SOURCE_DIR;
        root_ = fs::temp_directory_path() / ("zq-bench-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets" / "replays");
        fs::create_directories(root_ / "mods");
        if (fs::is_directory(source / "assets"))
            for (const auto& entry : fs::directory_iterator(source / "assets"))
                if (entry.path().filename() != "replays")
                    fs::create_directory_symlink(entry.path(), root_ / "assets" / entry.path().filename());
        if (fs::is_directory(source / "manifest"))
            fs::create_directory_symlink(source / "manifest", root_ / "manifest");
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::current_path(ZQ_SOURCE_DIR, error);
        std::filesystem::remove_all(root_, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Whether the source tree has its generated assets.
    static bool haveAssets() {
        return std::filesystem::is_directory(std::filesystem::path(ZQ_SOURCE_DIR) / "manifest");
    }

private:
    std::filesystem::path root_;
};
