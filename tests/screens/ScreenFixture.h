#pragma once
// A menu screen fit test: the game started headless as the menu tests start it (menus/MenuFixture.h),
// a hidden window for the pictures and the report of the screen's checks, finished (and
// printed) when the test ends.
#include "ScreenFit.h"
#include "menus/MenuFixture.h"

#include <memory>
#include <string>

class ScreenFixture : public MenuFixture {
protected:
    std::unique_ptr<screenfit::FitReport> report;
    std::unique_ptr<screenfit::Pictures> pictures;
    std::string screenName;

    void open(const std::string& screen) {
        screenName = screen;
        report = std::make_unique<screenfit::FitReport>(screen);
        pictures = std::make_unique<screenfit::Pictures>(runner->game().width(), runner->game().height());
    }
    void TearDown() override {
        if (report) report->finish();
        pictures.reset();
        MenuFixture::TearDown();
    }

    // Checks the screen as it is now: every object whole in its view; then its picture.
    std::vector<screenfit::Shown> check(const std::string& moment) {
        std::vector<screenfit::Shown> shown = screenfit::shownObjects(*runner->screen());
        report->insideViews(shown, moment);
        return shown;
    }
    // The next frame's picture, as <screen>-<moment>.png.
    void picture(const std::string& moment) {
        pictures->shoot(runner->game(), screenName + "-" + moment, [this] { runner->step(); });
    }
};
