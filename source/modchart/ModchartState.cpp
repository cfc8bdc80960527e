#include "modchart/ModchartState.h"

#include "engine/core/Trace.h"

std::shared_ptr<ModchartState> ModchartState::createModchartState()
{
    ZQ_TRACE("song scripts are not supported yet; the song plays without its script");
    return std::make_shared<ModchartState>();
}

std::string ModchartState::executeState(const std::string&, const std::vector<engine::Dynamic>&)
{
    return "";
}

void ModchartState::setVar(const std::string& name, double value)
{
    globals_[name] = value;
}

engine::Dynamic ModchartState::getVar(const std::string& name, const std::string& type) const
{
    auto it = globals_.find(name);
    if (it == globals_.end())
        return engine::Dynamic();
    if (type == "bool")
        return engine::Dynamic(it->second != 0);
    return engine::Dynamic(it->second);
}

void ModchartState::die()
{
    globals_.clear();
}
