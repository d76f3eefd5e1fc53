/*
 * Checks that text with a non-ASCII character reads back unchanged and that a relaunch empties the
 * clipboard.
 */
#include "engine/platform/clipboard.h"

#include "tests/support/engine_fixture.h"

namespace {

using namespace tests;

using ClipboardTest = EngineTest;

TEST_F(ClipboardTest, KeepsTextHeadless) {
    Clipboard::SetText("copied 🐸");
    EXPECT_EQ(Clipboard::GetText(), "copied 🐸");
    Relaunch();
    EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
