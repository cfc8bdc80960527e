/*
 * Turns the rows of a stage record into sprites for a builder and passes finished objects to the
 * host. The row counter is the shared state: a read makes a sprite from the row it points at and
 * moves it on, so builders must read rows in the record's order. Making a sprite does not show it;
 * the builder has to add it.
 */
#include "characters/StageScenery.h"

#include "frame/Paths.h"
#include "play/StageHost.h"
#include "play/StageRecords.h"

#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

#include <cmath>

namespace {

std::shared_ptr<engine::Sprite> makePiece(const SceneryPiece& piece, const Paths::Library& library) {
    auto sprite = std::make_shared<engine::Sprite>(piece.x, piece.y);
    switch (piece.kind) {
    case SceneryPiece::Kind::Image:
        sprite->loadGraphic(Paths::image(piece.key, library));
        break;
    case SceneryPiece::Kind::Sparrow:
        sprite->setFrames(Paths::getSparrowAtlas(piece.key, library));
        break;
    case SceneryPiece::Kind::Packer:
        sprite->setFrames(Paths::getPackerAtlas(piece.key, library));
        break;
    }
    sprite->scrollFactor = {piece.scroll.x, piece.scroll.y};
    // A factor of zero or less keeps the picture's own size. With 1.2, a sprite 333 px wide is set
    // to 399, cut from 399.6.
    if (piece.widthFactor > 0) {
        sprite->setGraphicSize(std::trunc(sprite->width * piece.widthFactor));
        if (piece.hitbox) sprite->updateHitbox();
    }
    sprite->antialiasing = piece.smooth;
    if (piece.frozen) sprite->active = false;
    return sprite;
}

} // namespace

// Both are kept as references, so the host and the record must outlive this object.
StageScenery::StageScenery(StageHost& host, const StageRecord& record) : host_(host), record_(record) {}

std::optional<std::string> StageScenery::library() const {
    return record_.library.empty() ? Paths::Library() : Paths::Library(record_.library);
}

std::shared_ptr<engine::Sprite> StageScenery::nextPiece(const std::string& keySuffix) {
    const std::vector<SceneryPiece>& rows = record_.scenery;
    if (nextRow_ >= rows.size()) {
        ZQ_TRACE("stage \"" + record_.name + "\" has fewer scenery rows than its builder reads");
        return std::make_shared<engine::Sprite>();
    }
    // The row is copied because the suffix must not end up in the shared record.
    SceneryPiece row = rows[nextRow_++];
    row.key += keySuffix;
    return makePiece(row, library());
}

std::vector<std::shared_ptr<engine::Sprite>> StageScenery::nextPieces(int count) {
    const std::size_t row = nextRow_;
    std::vector<std::shared_ptr<engine::Sprite>> pieces;
    for (int i = 0; i < count; ++i) {
        // Rewinding makes each call read the same row, so the counter ends just one row further
        // on; a count of 0 leaves the row unread.
        nextRow_ = row;
        pieces.push_back(nextPiece(std::to_string(i)));
    }
    return pieces;
}

bool StageScenery::rowsLeft() const { return nextRow_ < record_.scenery.size(); }

void StageScenery::add(const std::shared_ptr<engine::Basic>& object) { host_.addToStage(object); }

void StageScenery::fitWidth(engine::Sprite& sprite, double width) {
    sprite.setGraphicSize(std::trunc(width));
    sprite.updateHitbox();
}
