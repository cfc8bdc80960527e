/*
 * Opens a new overlay on the running options screen at each press.
 */
#include "options/DFJKOption.h"

#include "options/KeyBindMenu.h"
#include "options/OptionsMenu.h"

#include "engine/core/Trace.h"

bool DFJKOption::press() {
    // Without an options screen, a press only traces.
    if (OptionsMenu::instance)
        OptionsMenu::instance->openSubState(std::make_shared<KeyBindMenu>());
    else
        ZQ_TRACE("no options screen to open the key bindings on");
    return false;
}

std::string DFJKOption::updateDisplay() { return "Key Bindings"; }
