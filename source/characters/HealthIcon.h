#pragma once
// The small square face of a character beside the health bar, a free-play row or the chart
// editor's grid, cut from the shared 150 x 150 icon grid. Every character name owns an
// animation of one or two cells (the normal face, then the losing face); callers pick the face
// by setting the current frame of the running animation. An icon can follow another sprite.
#include "engine/core/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class HealthIcon : public engine::Sprite {
public:
    // One row of the icon table: a character name and its cells on the grid.
    struct Row {
        std::string name;
        std::vector<int> cells;
    };

    explicit HealthIcon(const std::string& character = "bf", bool isPlayer = false);

    // The sprite the icon stands beside (10 px to its right, 30 px above its top); none keeps
    // the icon where its caller puts it.
    std::weak_ptr<engine::Sprite> sprTracker;

    void update(double elapsed) override;

    // Every row, in registration order.
    static const std::vector<Row>& rows();
    // Side of one grid cell in pixels.
    static constexpr int cellSize = 150;
};
