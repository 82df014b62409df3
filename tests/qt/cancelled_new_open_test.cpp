// Escape in the New dialog or the Open chooser of the running program: the drawing on screen stays, with
// its window and its caption, and nothing of it is closed or written.
#include "frame_fixture.h"

#include "state/recent_files.h"

namespace velmora::test {
namespace {

TEST_F(FrameTest, EscapeInNewOrOpenKeepsTheDrawingOnScreen) {
    StartAndWaitForTheDrawing();
    const auto* window = Form.DrawingWindow();
    ASSERT_NE(window, nullptr);
    const std::string caption = State.WindowTitle;
    const RecentList recent = HeldRecentFiles(State);
    for (const char* command : {"CmFilenewExecute", "CmFileopenExecute"}) {
        SCOPED_TRACE(command);
        ModalWatcher boxes; // Escape, as a user leaving the dialog does
        Form.RunCommand(command);
        ASSERT_FALSE(boxes.Seen.empty()) << "the dialog was shown";
        EXPECT_EQ(Form.DrawingWindow(), window);
        EXPECT_EQ(State.DrawingReady, 2);
        EXPECT_EQ(State.WindowTitle, caption);
        EXPECT_EQ(HeldRecentFiles(State), recent);
    }
}

} // namespace
} // namespace velmora::test
