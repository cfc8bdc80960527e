#include "menus/PauseSubState.h"

#include "frame/CoolUtil.h"
#include "frame/Paths.h"
#include "menus/MainMenuState.h"
#include "modchart/ModchartState.h"
#include "play/HelperFunctions.h"
#include "play/PlayState.h"
#include "play/ReplayOptions.h"

#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/core/Reflection.h"
#include "engine/core/Trace.h"
#include "engine/render/Text.h"

namespace {

std::string offsetLabel()
{
    return "Offset: " + engine::numberToText(HelperFunctions::truncateFloat(PlayState::songOffset, 2)) + " ms";
}

// Leaving the song: the replay's settings and the script end with it.
void leaveSong()
{
    if (PlayState::loadRep)
        ReplayOptions::clear();
    if (PlayState::luaModchart) {
        PlayState::luaModchart->die();
        PlayState::luaModchart.reset();
    }
}

} // namespace

PauseSubState::PauseSubState(double, double) : MusicBeatSubstate()
{
    bgColor = 0x99000000;
    const std::string title = (PlayState::SONG ? PlayState::SONG->song : std::string()) + " - " +
                              CoolUtil::difficultyString().value_or("");
    auto heading = std::make_shared<engine::Text>(20, 15, 0, title, 32);
    heading->setFormat(Paths::font("vcr.ttf"), 32);
    add(heading);
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        auto item = std::make_shared<engine::Text>(90, 300 + 90 * static_cast<double>(i), 0, menuItems[i], 48);
        item->setFormat(Paths::font("vcr.ttf"), 48);
        items_.push_back(item);
        add(item);
    }
    offsetText_ = std::make_shared<engine::Text>(20, 680, 0, offsetLabel(), 24);
    offsetText_->setFormat(Paths::font("vcr.ttf"), 24);
    add(offsetText_);
    changeSelection(0);
    for (auto& member : members)
        if (member) member->cameras = {engine::G::cameras().list.back()};
}

void PauseSubState::update(double elapsed)
{
    MusicBeatSubstate::update(elapsed);
    if (!ready_) {
        ready_ = true;
        return;
    }
    Controls& input = controls();
    if (input.UP_P()) changeSelection(-1);
    if (input.DOWN_P()) changeSelection(1);
    if (input.LEFT_P() || input.RIGHT_P()) {
        PlayState::songOffset += input.LEFT_P() ? -1 : 1;
        offsetText_->setText(offsetLabel());
    }
    if (input.ACCEPT()) choose();
}

void PauseSubState::changeSelection(int change)
{
    const int count = static_cast<int>(items_.size());
    curSelected = ((curSelected + change) % count + count) % count;
    for (int i = 0; i < count; ++i)
        items_[static_cast<std::size_t>(i)]->alpha = i == curSelected ? 1.0 : 0.6;
}

void PauseSubState::choose()
{
    const std::string& chosen = menuItems[static_cast<std::size_t>(curSelected)];
    if (chosen == "Resume") {
        close();
    } else if (chosen == "Restart Song") {
        leaveSong();
        engine::State* screen = parentState();
        auto next = screen ? engine::Reflection::createLike(*screen) : nullptr;
        if (auto state = std::dynamic_pointer_cast<engine::State>(next))
            engine::G::switchState(state);
    } else {
        leaveSong();
        PlayState::loadRep = false;
        engine::G::switchState(std::make_shared<MainMenuState>());
    }
}
