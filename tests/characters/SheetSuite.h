#pragma once
// The base of the character test suites that run over fixture sheets: one SheetFixture tree,
// written when the suite starts and removed when it ends.
#include "SheetFixture.h"

#include <gtest/gtest.h>

#include <memory>

class SheetSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sheets = std::make_unique<SheetFixture>(); }
    static void TearDownTestSuite() { sheets.reset(); }

    static inline std::unique_ptr<SheetFixture> sheets;
};
