#pragma once
// The script functions over actors (ids resolved anew at each call through
// ModchartState::getActorByName): moving, turning, fading, flipping, resizing and animating
// them, and reading their place, size, angle and opacity. Members are reached by name, so an
// actor without the member gives the script "Invalid field:<name>" (a write) or "Null
// Function Pointer" (an operation); an id that names nothing gives "no actor named <id>".

class ModchartActorFunctions {
public:
    // Registers setActorX ... getActorY in their order.
    static void add();
};
