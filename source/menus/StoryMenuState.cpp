/*
 * Hands the shared story screen the base weeks, slots and titles.
 */
#include "menus/StoryMenuState.h"

#include "menus/MenuItem.h"
#include "menus/StoryMenuRecords.h"

#include "engine/core/Reflection.h"

// The centre slot holds "bf" yet plays "quillopConfirm", because the confirm poses cross over by
// name. weekUnlocked is passed by reference.
StoryMenuState::StoryMenuState()
    : StoryMenuScreen(Layout{
          StoryWeeks::base(),
          weekUnlocked,
          0xFFF9CF51,
          [](double x, double y, int week) { return std::make_shared<MenuItem>(x, y, week); },
          StoryMenuRecords::baseSlots,
          "quillopConfirm",
          [] { return std::make_shared<StoryMenuState>(); },
      }) {}

namespace {

const bool declared = [] {
    engine::Reflection::declare<StoryMenuState>("StoryMenuState", "StoryMenuScreen");
    return true;
}();

} // namespace
