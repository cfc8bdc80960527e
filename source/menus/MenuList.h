#pragma once
// A menu's list of bold letter-text rows, one entry per text however long the list (a free-play
// list of 100,000 lines, a replay folder of 10,000 files). Every entry keeps its own place: it
// starts at (0, 30 + 70 × index) and each frame glides toward its menu place, `targetY` = index
// - selected rows from the selection, as a menu row does; the selected entry is opaque, the
// others at 0.6. Only the entries near the screen are built as letter sprites (with the sprite
// that goes with each, such as a song's icon) and those well off it are dropped again, so an
// entry built late shows exactly where its row would have been. A row shows its text cut to the
// bound of outside texts (DisplayText); the text itself is not changed.
//
// Drawn where the list stands among the screen's members: every built row in list order, then
// every built companion in list order.
#include "engine/core/Basic.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
class Alphabet;

class MenuList : public engine::Basic {
public:
    // The text of an entry, as read; it must stay valid while the list lives.
    using TextOf = std::function<std::string_view(std::size_t index)>;
    // What goes with a built row (drawn after every row), or null for nothing.
    using CompanionOf =
        std::function<std::shared_ptr<engine::Sprite>(std::size_t index, const std::shared_ptr<Alphabet>& row)>;

    // `what` names an entry in the trace of a cut text ("the free-play name" gives "the free-play
    // name 3 is ... bytes long").
    MenuList(std::size_t count, TextOf textOf, std::string what, CompanionOf companionOf = {});
    ~MenuList() override;

    std::size_t length() const { return x_.size(); }
    int selected() const { return selected_; }
    // Aims every entry at its place relative to the selected one and lights the selected one.
    void select(int selected);

    // Rows from the selection the entry glides to, its alpha and its place now.
    double targetY(std::size_t index) const;
    double alpha(std::size_t index) const;
    double x(std::size_t index) const { return x_[index]; }
    double y(std::size_t index) const { return y_[index]; }
    // The entry's row and its companion while they are built; null otherwise.
    std::shared_ptr<Alphabet> row(std::size_t index) const;
    std::shared_ptr<engine::Sprite> companion(std::size_t index) const;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

    // Entries whose place is this far above or below the screen are built; twice as far, dropped.
    static constexpr double buildMargin = 240;

private:
    struct Built {
        std::size_t index;
        std::shared_ptr<Alphabet> row;
        std::shared_ptr<engine::Sprite> companion;
    };
    const Built* built(std::size_t index) const;
    void build(std::size_t index);
    void light(const Built& entry) const;

    TextOf textOf_;
    std::string what_;
    CompanionOf companionOf_;
    int selected_ = 0;
    std::vector<double> x_;
    std::vector<double> y_;
    // Built entries in list order.
    std::vector<Built> built_;
    // The entries near the screen this frame (kept to spare an allocation a frame).
    std::vector<std::size_t> near_;
};
