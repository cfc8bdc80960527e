#pragma once
// A week's title image in the crossover story menu: the base menu's title (MenuItem) with the
// image numbered one above the week, so the crossover weeks 0 to 2 show images 1 to 3. By name
// its members answer as targetY1, week1 and flashingInt1.
#include "menus/MenuItem.h"

class MenuItem1 : public MenuItem {
public:
    MenuItem1(double x = 0, double y = 0, int weekNum = 0);
};
