#pragma once
// What a stage's builder works with: the scenery rows of its stage record, made into sprites one
// after the other in drawing order, and the screen they go on.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Basic;
class Sprite;
} // namespace engine
class StageHost;
struct StageRecord;

class StageScenery {
public:
    StageScenery(StageHost& host, const StageRecord& record);

    const StageRecord& record() const { return record_; }
    StageHost& host() const { return host_; }
    // The asset library of the stage's pictures and sounds (none for the path builder's own).
    std::optional<std::string> library() const;

    // The next row as a sprite, its key extended by keySuffix. A builder that reads past the
    // last row gets an empty sprite, and the shortfall is traced.
    std::shared_ptr<engine::Sprite> nextPiece(const std::string& keySuffix = "");
    // The next row made count times, the keys extended by 0 to count - 1.
    std::vector<std::shared_ptr<engine::Sprite>> nextPieces(int count);
    bool rowsLeft() const;

    // Adds an object to the screen, in front of everything already on it.
    void add(const std::shared_ptr<engine::Basic>& object);

    // Scales a sprite to a whole-pixel width and takes the new size as its hit box.
    static void fitWidth(engine::Sprite& sprite, double width);

private:
    StageHost& host_;
    const StageRecord& record_;
    std::size_t nextRow_ = 0;
};
