/*
 * Hands the shared story screen the crossover weeks, slots and titles.
 */
#include "menus/StoryMenuState1.h"

#include "menus/MenuItem1.h"
#include "menus/StoryMenuRecords.h"

#include "engine/core/Reflection.h"

// The last function builds this same class, so Back from the character select returns here and not
// to the base menu.
StoryMenuState1::StoryMenuState1()
    : StoryMenuScreen(Layout{
          StoryWeeks::crossover(),
          weekUnlocked,
          0xFF6B7FFF,
          [](double x, double y, int week) { return std::make_shared<MenuItem1>(x, y, week); },
          StoryMenuRecords::crossoverSlots,
          "bfConfirm",
          [] { return std::make_shared<StoryMenuState1>(); },
      }) {}

namespace {

const bool declared = [] {
    engine::Reflection::declare<StoryMenuState1>("StoryMenuState1", "StoryMenuScreen");
    return true;
}();

} // namespace
