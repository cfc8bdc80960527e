#pragma once
// The host of a song's script. The song screen creates it only when its executeModchart flag
// is set, which nothing in the game does; until scripts are supported this host runs no script:
// events return an empty result and script globals are kept in the host itself.
#include "engine/media/Dynamic.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ModchartState {
public:
    // The host of the current song's script.
    static std::shared_ptr<ModchartState> createModchartState();
    // Sends an event to the script; the script's result as text.
    std::string executeState(const std::string& name, const std::vector<engine::Dynamic>& args);
    // Sets a script global to a number.
    void setVar(const std::string& name, double value);
    // A script global as "float" or "bool"; null when the script has none.
    engine::Dynamic getVar(const std::string& name, const std::string& type) const;
    // Closes the script.
    void die();

private:
    std::map<std::string, double> globals_;
};
