#pragma once
// The nine logical controls a player's input set binds keys and buttons to.
enum class Control { UP, LEFT, RIGHT, DOWN, RESET, ACCEPT, BACK, PAUSE, CHEAT };
