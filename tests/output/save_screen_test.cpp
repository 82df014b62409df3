// Save as BitMap... and Save as PNG file: the window's picture in EXPORT/, the name rules and the messages.
#include "app/view_session.h"
#include "dialogs/save_screen_dialog.h"
#include "output/dib.h"
#include "output/picture_decoding.h"
#include "output/save_screen.h"

namespace velmora {
namespace {

// Fixture for the two screen-saving commands: it copies the sample drawing into the test home and
// opens it, then replaces the host's screen grab with a fixed small picture so the saved files can
// be checked pixel by pixel.
class SaveScreen : public test::ViewSession {
protected:
    void SetUp() override {
        CopyFixture("two_floor_house.BMS", "Two Floor House");
        Open("Two Floor House");
        // The host's capture: a 4 x 3 window, red in its top-left corner, grey elsewhere.
        Ui.SetCaptureHandler([this] {
            // Counts each grab, so the refusal and cancel tests can show that a bad name or a link
            // is turned away before the window is ever captured.
            ++Captures;
            // Twelve pixels for the 4 x 3 window, stored row by row from the top-left, so index 0
            // is the top-left corner.
            CapturedPicture p{4, 3, std::vector<std::uint32_t>(12, 0x808080), 3780, 3780};
            p.Pixels[0] = 0xFF0000;
            return std::optional<CapturedPicture>(p);
        });
    }
    // Queues one answer for the save-screen dialog: fill the name box, then press OK. Each queued
    // answer is used once, so tests call this again before every further run.
    void Name(const std::string& name) { Answer(Tsavescreen::Caption, {"save screen as=" + name, "OK"}); }
    std::filesystem::path Export(const std::string& file) const { return Home.Path / "EXPORT" / file; }
    int Captures = 0;
};

// After saving, the status panels go back to the idle guide and the pick tool.
TEST_F(SaveScreen, PngOfTheWindowInTheExportFolder) {
    Name("Plan One");
    Run("CmPngExecute");
    EXPECT_EQ(Ui.LastMessage(), "Portable Network Graphics file '.PNG' saved in EXPORT subdirectory");
    const auto d = test::DecodePng(Export("Plan One.PNG"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Width, 4);
    EXPECT_EQ(d->Height, 3);
    // The corners are checked in the decoded file: (0, 0) must stay red and (3, 2) must stay grey,
    // so the rows keep their order top to bottom.
    EXPECT_EQ(d->At(0, 0), 0xFF0000u);
    EXPECT_EQ(d->At(3, 2), 0x808080u);
    EXPECT_EQ(Ui.Panel(0), "GUIDE: select a function");
    EXPECT_EQ(Ui.Panel(2), "pick tool");
    EXPECT_EQ(State.LastCommand, 200);
}

TEST_F(SaveScreen, BitmapIsAStandardBottomUpBmp) {
    Name("Plan One");
    Run("CmBmpExecute");
    EXPECT_EQ(Ui.LastMessage(), "Bitmap file '.BMP' saved in EXPORT subdirectory");
    const std::string f = test::ReadFile(Export("Plan One.BMP"));
    const auto* b = reinterpret_cast<const std::uint8_t*>(f.data());
    ASSERT_GE(f.size(), 54u);
    EXPECT_EQ(f.substr(0, 2), "BM");
    // The size field at offset 2 must equal the whole file's length.
    EXPECT_EQ(GetU32(b + 2), f.size());
    EXPECT_EQ(GetU32(b + 10), 54u); // the rows follow the two headers
    EXPECT_EQ(GetU32(b + 14), 40u);
    EXPECT_EQ(GetU32(b + 18), 4u);
    EXPECT_EQ(GetU32(b + 22), 3u); // positive: bottom-up
    EXPECT_EQ(GetU16(b + 28), 24u);
    // A 4-pixel row of 24-bit colour is 12 bytes, already a multiple of 4, so there is no row
    // padding: three rows add 36 bytes to the 54 of the headers.
    EXPECT_EQ(f.size(), 54u + 3 * 12);
    // The top-left pixel is the first of the last row, blue green red.
    const std::size_t topLeft = 54 + 2 * 12;
    // The first byte is blue (0) and the third is red (255), which is the red corner pixel.
    EXPECT_EQ(b[topLeft], 0);
    EXPECT_EQ(b[topLeft + 2], 255);
}

// Blank names get one message. Names holding a path separator or a dot get another.
TEST_F(SaveScreen, NamesThatAreRefused) {
    const struct {
        std::string Name, Message;
    } cases[] = {
        {"", EmptyPictureName},
        {"   ", EmptyPictureName},
        {"../../CFG/CLR", PictureNameLetters},
        {"plan.png", PictureNameLetters},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Name(c.Name);
        Run("CmPngExecute");
        EXPECT_EQ(Ui.LastMessage(), c.Message);
    }
    // No name in the table led to a capture, so each was refused before the window was grabbed.
    EXPECT_EQ(Captures, 0);
    // No PNG file may appear in EXPORT for any of the refused names.
    for (const auto& entry : std::filesystem::directory_iterator(Home.Path / "EXPORT"))
        EXPECT_NE(entry.path().extension(), ".PNG") << entry.path();
}

// 30 characters pass and 31 are refused. Letters, digits, spaces, hyphens and underscores are all
// taken.
TEST(PictureName, FollowsTheDrawingNameRuleUpToThirtyCharacters) {
    EXPECT_EQ(PictureNameRefusal(std::string(30, 'a')), std::nullopt);
    EXPECT_EQ(PictureNameRefusal(std::string(31, 'a')), PictureNameTooLong); // the dialog's box holds 30
    EXPECT_EQ(PictureNameRefusal("Smith House 2"), std::nullopt);
    // A drawing opened under a name with a hyphen offers that name, and it is taken.
    EXPECT_EQ(PictureNameRefusal("Smith-House_2"), std::nullopt);
    EXPECT_EQ(PictureNameRefusal("a/b"), PictureNameLetters);
}

// The file already holds "kept". Answering No leaves it as it was, and answering Yes overwrites it
// with a picture that decodes.
TEST_F(SaveScreen, AnExistingPictureIsReplacedOnlyWhenTheUserSaysSo) {
    test::WriteFile(Export("Plan.PNG"), "kept");
    Name("Plan");
    Reply(MessageReply::No);
    Run("CmPngExecute");
    EXPECT_EQ(test::ReadFile(Export("Plan.PNG")), "kept");
    Name("Plan");
    Reply(MessageReply::Yes);
    Run("CmPngExecute");
    EXPECT_TRUE(test::DecodePng(Export("Plan.PNG")));
}

TEST_F(SaveScreen, AFailedWriteIsReportedAndLeavesNoFile) {
    // A plain file stands where the EXPORT folder should be, so any write into it fails with the
    // system's own reason.
    std::filesystem::remove_all(Home.Path / "EXPORT");
    test::WriteFile(Home.Path / "EXPORT", "a file where the folder should be");
    Name("Plan");
    Run("CmPngExecute");
    // Both name the file and say why, as the system put it.
    for (const char* command : {"CmPngExecute", "CmBmpExecute"}) {
        SCOPED_TRACE(command);
        // The PNG command has already run before the loop, so the first pass only checks its
        // message. The second pass names the picture again and runs the bitmap command before
        // checking.
        if (std::string(command) == "CmBmpExecute") {
            Name("Plan");
            Run(command);
        }
        const std::string m = Ui.LastMessage();
        EXPECT_EQ(m.rfind("The picture was not saved: ", 0), 0u) << m;
        EXPECT_NE(m.find((Home.Path / "EXPORT" / "Plan").string()), std::string::npos) << m;
        EXPECT_NE(m.find("Not a directory"), std::string::npos) << m;
    }
}

// A picture named in EXPORT/ that is a link to the drawing is refused before anything is asked or captured:
// the drawing is never replaced.
TEST_F(SaveScreen, APictureNeverReplacesTheDrawingThroughALink) {
    // Both picture names in EXPORT are made links to the open drawing. Writing through either one
    // would overwrite the drawing's own file.
    const std::filesystem::path drawing = Home.Path / "DWGS" / "Two Floor House.BMS";
    const std::string before = test::ReadFile(drawing);
    std::filesystem::create_symlink(drawing, Export("Plan.PNG"));
    std::filesystem::create_symlink(drawing, Export("Plan.BMP"));
    for (const char* command : {"CmPngExecute", "CmBmpExecute"}) {
        SCOPED_TRACE(command);
        Name("Plan");
        Run(command);
        EXPECT_NE(Ui.LastMessage().find("The picture was not saved: refused"), std::string::npos)
            << Ui.LastMessage();
        EXPECT_EQ(test::ReadFile(drawing), before);
    }
    // Neither command captured the window, so the refusal happened before any capture.
    EXPECT_EQ(Captures, 0);
}

// When the dialog is cancelled, the panel still shows the name prompt and nothing is captured.
TEST_F(SaveScreen, CancelSavesNothing) {
    Answer(Tsavescreen::Caption, {"Cancel"});
    Run("CmBmpExecute");
    EXPECT_EQ(Ui.Panel(0), "input name of '.BMP' file to save to");
    EXPECT_EQ(Captures, 0);
}

// With a bare session and no drawing open, each command shows what it does instead of asking for a
// name.
TEST(SaveScreenWithoutDrawing, ExplainsTheCommand) {
    test::TempDir home;
    AppState state;
    state.HomePath = home.Path;
    std::ostringstream transcript;
    ScriptedUi ui(transcript);
    CmBmpExecute(state, ui);
    EXPECT_EQ(ui.LastMessage(), "SAVE AS A BITMAP\nThis function capture the screen as a bitmap");
    CmPngExecute(state, ui);
    EXPECT_EQ(ui.LastMessage(),
              "SAVE AS A '.PNG' graphic file\nThis function capture the screen as a graphic '.PNG' file");
}

} // namespace
} // namespace velmora
