#pragma once
// The addresses and names the menus show or open, kept in one place: the update check's
// version file, the credits screen's creator pages and names, the main menu's donation page and
// the four credit rows of the title intro. The update-check host is a reserved ".invalid" name,
// so a build that has not been given a real address takes the error road at once.
#include <array>
#include <string_view>

struct MenuSettings {
    // The engine's published version text ("<version>;<notes>").
    static constexpr std::string_view updateCheckAddress = "https://updates.tolvan-engine.invalid/version.downloadMe";

    // Credits screen: Enter opens the first creator's page, Up the second's.
    static constexpr std::string_view firstCreatorName = "Brannix";
    static constexpr std::string_view firstCreatorPage = "https://brannix.example/socials";
    static constexpr std::string_view secondCreatorName = "Mirelle";
    static constexpr std::string_view secondCreatorSite = "Artfolio";
    static constexpr std::string_view secondCreatorPage = "https://artfolio.example/mirelle";
    // The two rights-holders of the crossover character, named in the credits disclaimer.
    static constexpr std::string_view firstRightsHolder = "Hollis Quarry";
    static constexpr std::string_view secondRightsHolder = "Dunmore Reed";

    // The main menu's "donate" entry.
    static constexpr std::string_view donationPage = "https://fundraise.example/velvet-dusk-zemtor";

    // The title intro's first beat: the base game's credits, one row each.
    static constexpr std::array<std::string_view, 4> introCreditRows = {"Tamberlow", "Orrin Vale", "Kestrel Moss",
                                                                        "Wren Halloway"};
};
