// Two texts typed one after the other in the real window, with real Qt key and mouse events: the Enter that
// ends the first leaves nothing behind, so the second starts at its own click and all its lines are made.
#include "dialogs/text_dialogs.h"
#include "model/drawing_objects.h"
#include "qt/dialog_form.h"
#include "qt/frame_fixture.h"

#include <QPushButton>

namespace velmora::test {
namespace {

// The texts of the typed text objects (kind 24) of the list, in order.
std::vector<std::string> TypedTexts(const TFlist& list) {
    std::vector<std::string> out;
    for (const auto& o : list)
        if (o->Kind == 24) out.push_back(static_cast<const TTextobj&>(*o).Text());
    return out;
}

TEST_F(FrameTest, ASecondTypedTextIsMadeWithAllItsLines) {
    StartAndWaitForTheDrawing();
    QWidget* area = Form.DrawingWindow()->Area();
    // The text dialog: typed a line at a time.
    ModalWatcher dialogs([](QWidget* modal) {
        auto* form = qobject_cast<DialogForm*>(modal);
        if (!form) return PressEscape(modal);
        QTest::mouseClick(form->FieldWidget(TTTextdlg::MultiLine), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(form->ButtonWidget("O K"), Qt::LeftButton);
    });
    const auto type = [&](QPoint at, const std::vector<QString>& lines) {
        Form.RunCommand("CmTextExecute");
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
        for (const QString& line : lines) {
            QTest::keyClicks(area, line);
            QTest::keyClick(area, Qt::Key_Return);
        }
        QTest::keyClick(area, Qt::Key_Return);
    };
    type(QPoint(200, 200), {"A"});
    type(QPoint(400, 300), {"B", "C"});
    const std::vector<std::string> texts = TypedTexts(State.DrawingObjects);
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "C"}));
}

} // namespace
} // namespace velmora::test
