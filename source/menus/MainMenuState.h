#pragma once
// The main menu. For now the least the song screen needs: the screen the song end and the
// overlays return to, with its keyboard scheme, presence and the engine version text; the
// menu entries come with the menus themselves.
#include "frame/MusicBeatState.h"

#include <string>

class MainMenuState : public MusicBeatState {
public:
    // The engine version shown by the song screen's watermark.
    static inline const std::string tolvanEngineVer = "1.5.1";

    MainMenuState();
    void create() override;
};
