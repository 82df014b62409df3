// The cursor of a dialog: every dialog with an edit box opens with the cursor in its first box that takes
// input, its text selected, so what the user types replaces what the box offers; in the running program a
// name typed into File / New and Enter make the drawing of that name.
#include "every_dialog.h"
#include "frame_fixture.h"
#include "platform/scripted_ui.h"
#include "qt/dialog_form.h"

#include <QLineEdit>

#include <sstream>

namespace velmora::test {
namespace {

TEST(DialogFocusTest, EveryDialogOpensInItsFirstEditBoxWithItsTextSelected) {
    int withBoxes = 0;
    for (const NamedDialog& nd : EveryDialog()) {
        SCOPED_TRACE(nd.Name);
        DialogDescription d = nd.Make();
        std::ostringstream out;
        ScriptedUi ui(out);
        DialogForm form(d, ui);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QLineEdit* first = nullptr;
        for (const DialogField& f : d.Fields)
            if ((f.Kind == FieldKind::Text || f.Kind == FieldKind::Number) && f.Enabled) {
                first = qobject_cast<QLineEdit*>(form.FieldWidget(f.Label));
                break;
            }
        if (!first) continue;
        ++withBoxes;
        EXPECT_EQ(form.focusWidget(), first);
        EXPECT_EQ(first->selectedText(), first->text());
    }
    EXPECT_GT(withBoxes, 5);
}

// Only keys: the name typed over "client", Enter for O K, and Enter for each wall set-up dialog after it.
TEST_F(FrameTest, ANameTypedIntoNewAndEnterMakeThatDrawing) {
    StartWithoutADrawing();
    std::vector<std::string> dialogs;
    ModalWatcher watcher([&](QWidget* modal) {
        dialogs.push_back(modal->windowTitle().toStdString());
        if (modal->windowTitle() == "new drawing") {
            QWidget* typedInto = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
            QTest::keyClicks(typedInto, "Smith House");
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Return);
    });
    Form.RunCommand("CmFilenewExecute");
    ASSERT_TRUE(WaitFor([this] { return Form.DrawingWindow() != nullptr; }));
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), "new drawing");
    EXPECT_EQ(State.DrawingName, "Smith House");
    EXPECT_TRUE(std::filesystem::exists(Home.Path / "DWGS" / "Smith House.BMS"));
    EXPECT_FALSE(std::filesystem::exists(Home.Path / "DWGS" / "client.BMS"));
}

} // namespace
} // namespace velmora::test
