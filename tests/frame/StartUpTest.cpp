/*
 * Checks the start-up values: the application's metadata, the window settings with their
 * command-line overrides, and the asset libraries with their manifest paths.
 */
#include "frame/ApplicationMain.h"
#include "frame/ManifestResources.h"

#include "engine/media/Assets.h"

#include <gtest/gtest.h>

namespace {

TEST(StartUpTest, MetaDataAndWindowRecord) {
    EXPECT_EQ(ApplicationMain::metaValue("version"), "0.2.7.1");
    EXPECT_EQ(ApplicationMain::metaValue("packageName"), "com.brannix.tolvanengine");
    EXPECT_EQ(ApplicationMain::meta().front().first, "build");
    // An unknown name gives an empty result rather than an empty text.
    EXPECT_FALSE(ApplicationMain::metaValue("nothing"));

    engine::WindowRecord record = ApplicationMain::windowRecord();
    EXPECT_EQ(record.title, "Velvet Dusk Zemtor' with Quillop");
    EXPECT_EQ(record.width, 1280);
    EXPECT_EQ(record.height, 720);
    EXPECT_TRUE(record.resizable);
    EXPECT_FALSE(record.fullscreen);
    EXPECT_FALSE(record.context.vsync);
    EXPECT_TRUE(record.context.depth && record.context.stencil);
    EXPECT_EQ(record.context.colorDepth, 32);

    // An option that names a known field overrides it; the unknown window option and "-v" are
    // passed over without an error.
    record.applyCommandLine({"--window-width=800", "--window-nothing=1", "-v"});
    EXPECT_EQ(record.width, 800);
}

TEST(StartUpTest, LibrariesToPreload) {
    // Libraries are shared by the whole process, so those left by earlier tests are removed first.
    engine::Assets::clearLibraries();
    ManifestResources::init();
    EXPECT_EQ(ManifestResources::rootPath, "./");
    EXPECT_EQ(ManifestResources::preloadLibraryNames, ManifestResources::libraryNames);
    EXPECT_TRUE(ManifestResources::preloadLibraries.empty());
    // A path is rootPath, the manifest folder and the library's name joined together.
    EXPECT_EQ(ManifestResources::libraryPaths.at("week3"), "./manifest/week3.json");
    EXPECT_EQ(ManifestResources::libraryPaths.size(), 10u);
}

} // namespace
