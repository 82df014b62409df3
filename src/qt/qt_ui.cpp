/*
 * Implements the core's Ui interface with Qt widgets: message boxes, text input, file, colour and
 * font choosers, the print dialogs, help, and the drawing window's requests. Boxes and input
 * dialogs take Owner(F) as their parent. File, colour, font, print and help windows are parented
 * to the frame itself. Drawing-window calls go to F.DrawingWindow() and do nothing, or return a
 * default, while no window is open. The background colour and cursor position are also kept here,
 * so a window opened later starts with them. The printer last chosen is remembered across print
 * jobs and printer setup.
 */
#include "qt/qt_ui.h"

#include "platform/dialog.h"
#include "qt/dialog_form.h"
#include "qt/help_window.h"
#include "qt/painter_print_job.h"
#include "qt/picture_export.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTimer>

namespace velmora {

namespace {

// An empty title falls back to the frame caption, so no box appears untitled.
QString Title(const std::string& title) {
    return title.empty() ? QString(FrameCaption) : QString::fromStdString(title);
}

// A box asked for while a dialog is open stands over that dialog: parented to the frame it could open
// behind the dialog, which keeps it from the user.
QWidget* Owner(QWidget& frame) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : &frame;
}

// Colorref carries only red, green and blue, so the QColor keeps its default opaque alpha.
QColor ToQColor(Colorref c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

// The guide line's words without their "GUIDE:" prefix ("Select new colour for the guide line (HINT: not too
// dark)"), or empty when the guide line says nothing of a colour.
QString ColourChooserTitle(const std::string& guide) {
    // Trimming first means leading blanks cannot hide the prefix.
    QString text = QString::fromStdString(guide).trimmed();
    // Both prefixes are six characters, so mid(6) drops either one: "GUIDE: Pick a colour" gives
    // "Pick a colour".
    if (text.startsWith("GUIDE:", Qt::CaseInsensitive) || text.startsWith("GUIDE;", Qt::CaseInsensitive))
        text = text.mid(6).trimmed();
    // Both spellings count, in any case.
    if (!text.contains("colour", Qt::CaseInsensitive) && !text.contains("color", Qt::CaseInsensitive))
        return {};
    return text;
}

namespace {

Colorref FromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

} // namespace

// Turns a pattern of description|globs pairs into Qt's ";;"-separated filter:
// "Drawings|*.BMS;*.BAK" gives "Drawings (*.BMS *.BAK)".
QString FileFilter(const std::string& pattern) {
    const QStringList parts = QString::fromStdString(pattern).split('|');
    if (parts.size() >= 2) {
        QStringList filters;
        // Parts are taken in pairs, so an odd trailing description without its globs is dropped.
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        return filters.join(";;");
    }
    // A pattern without '|' serves as its own description: "*.BMS;*.BAK" gives "*.BMS *.BAK (*.BMS
    // *.BAK)".
    if (pattern.empty()) return "All files (*)";
    const QString globs = QString::fromStdString(pattern).replace(';', ' ');
    return globs + " (" + globs + ")";
}

QtUi::QtUi(TMainForm& form, std::filesystem::path helpFolder) : F(form), HelpFolder(std::move(helpFolder)) {}

QtUi::~QtUi() = default;

void QtUi::Message(const std::string& title, const std::string& text, MessageKind kind) {
    const QString t = Title(title), body = QString::fromStdString(text);
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(Owner(F), t, body);
        break;
    case MessageKind::Error:
        QMessageBox::critical(Owner(F), t, body);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(Owner(F), t, body);
        break;
    }
}

bool QtUi::AskYesNo(const std::string& title, const std::string& text) {
    return QMessageBox::question(Owner(F), Title(title), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtUi::AskOkCancel(const std::string& title, const std::string& text) {
    return QMessageBox::question(Owner(F), Title(title), QString::fromStdString(text),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// With a Cancel button the box's escape button is Cancel: Escape and the close button leave it so.
std::optional<bool> QtUi::AskYesNoCancel(const std::string& title, const std::string& text) {
    const auto answer =
        QMessageBox::question(Owner(F), Title(title), QString::fromStdString(text),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) return true;
    if (answer == QMessageBox::No) return false;
    return std::nullopt;
}

std::optional<std::string> QtUi::InputBox(const std::string& caption, const std::string& prompt,
                                          const std::string& initial) {
    bool ok = false;
    // ok stays false only on cancel, so an accepted empty entry comes back as an empty string, not
    // nullopt.
    const QString text = QInputDialog::getText(Owner(F), Title(caption), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString::fromStdString(initial), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::string QtUi::RunDialog(DialogDescription& dialog) {
    // The form lives on the stack for the whole modal run, and its result string is passed back
    // unchanged.
    DialogForm form(dialog, *this, Owner(F));
    return form.Run();
}

void QtUi::OpenDrawingWindow(const std::string& caption) {
    // The new window takes the stored background and cursor position before its first paint, so
    // calls made while no window was open still take effect.
    TMDIChildWidget* w = F.OpenDrawingWindow(caption);
    w->SetBackground(Background);
    w->SetCursorPos(Cursor);
    w->Invalidate(std::nullopt);
}

Canvas* QtUi::WindowCanvas() {
    TMDIChildWidget* w = F.DrawingWindow();
    return w ? w->GetCanvas() : nullptr;
}

Size QtUi::ClientSize() const {
    TMDIChildWidget* w = F.DrawingWindow();
    return w ? w->ClientSize() : Size{};
}

void QtUi::Invalidate(std::optional<Rect> pixels) {
    if (TMDIChildWidget* w = F.DrawingWindow()) w->Invalidate(pixels);
}

void QtUi::UpdateNow() {
    if (TMDIChildWidget* w = F.DrawingWindow()) w->UpdateNow();
}

void QtUi::SetScroll(const ScrollState& s) {
    if (TMDIChildWidget* w = F.DrawingWindow()) w->SetScroll(s);
}

ScrollState QtUi::Scroll() const {
    TMDIChildWidget* w = F.DrawingWindow();
    return w ? w->Scroll() : ScrollState{};
}

// Stored even without a window, so OpenDrawingWindow can apply it later.
void QtUi::SetBackground(Colorref c) {
    Background = c;
    if (TMDIChildWidget* w = F.DrawingWindow()) w->SetBackground(c);
}

Point QtUi::CursorPos() const {
    TMDIChildWidget* w = F.DrawingWindow();
    // Without a window, the position last set is returned.
    return w ? w->CursorPos() : Cursor;
}

void QtUi::SetCursorPos(Point p) {
    Cursor = p;
    if (TMDIChildWidget* w = F.DrawingWindow()) w->SetCursorPos(p);
}

void QtUi::ShowHelp(const std::string& page) {
    // The help window is created once, on first use, and reused for every later page.
    if (!HelpView) HelpView = new HelpWindow(HelpFolder, &F);
    HelpView->ShowPage(page);
}

std::optional<std::string> QtUi::ChooseFile(const std::string& title, const std::string& folder,
                                            const std::string& pattern, bool forSaving) {
    const QString dir = QString::fromStdString(folder), filter = FileFilter(pattern);
    const QString chosen = forSaving ? QFileDialog::getSaveFileName(&F, Title(title), dir, filter)
                                     : QFileDialog::getOpenFileName(&F, Title(title), dir, filter);
    // An empty result means the user cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<Colorref> QtUi::ChooseColour(Colorref initial, std::vector<Colorref>& customColours) {
    // Only as many colours as both the caller's list and Qt's custom slots hold are exchanged, so
    // extra slots on either side are left untouched.
    const int count = std::min<int>(QColorDialog::customCount(), static_cast<int>(customColours.size()));
    for (int i = 0; i < count; ++i)
        QColorDialog::setCustomColor(i, ToQColor(customColours[static_cast<std::size_t>(i)]));
    QColorDialog dialog(ToQColor(initial), &F);
    // The guide line says what is being coloured, but the chooser covers the frame: its title says it again.
    const QString title = ColourChooserTitle(F.Panel(0));
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The user may have edited the custom colours even when cancelling; they are kept either way.
    for (int i = 0; i < count; ++i)
        customColours[static_cast<std::size_t>(i)] = FromQColor(QColorDialog::customColor(i));
    if (!ok) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

std::optional<FontChoice> QtUi::ChooseFont(const FontChoice& initial) {
    // A size that is not positive starts the dialog at 10 points.
    QFont start(QString::fromStdString(initial.FaceName), initial.PointSize > 0 ? initial.PointSize : 10);
    start.setBold(initial.Bold);
    start.setItalic(initial.Italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, &F);
    if (!ok) return std::nullopt;
    FontChoice out = initial;
    out.FaceName = chosen.family().toStdString();
    // pointSize() is -1 for a font sized in pixels, and then the initial size is kept. The fields
    // not set here are copied from initial.
    out.PointSize = chosen.pointSize() > 0 ? chosen.pointSize() : initial.PointSize;
    out.Bold = chosen.bold();
    out.Italic = chosen.italic();
    return out;
}

std::unique_ptr<PrintJob> QtUi::StartPrintJob(const PrintJobRequest& request) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The remembered printer is preselected, so the user need not pick it again.
    if (!PrinterName.isEmpty()) printer->setPrinterName(PrinterName);
    printer->setPageOrientation(request.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setDocName(QString::fromStdString(request.DocumentName));
    // The toolkit's print dialog lists the printers and, beside them, printing to a PDF file.
    QPrintDialog dialog(printer.get(), &F);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Cancelling returns no job.
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // Only a real printer's name is remembered, so printing to a PDF file leaves the previous
    // printer choice in place.
    if (printer->outputFormat() == QPrinter::NativeFormat) PrinterName = printer->printerName();
    return JobForPrinter(std::move(printer), request);
}

void QtUi::PrinterSetup() {
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterName.isEmpty()) printer.setPrinterName(PrinterName);
    QPrintDialog dialog(&printer, &F);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // Setup only chooses a printer, so printing to a file is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() == QDialog::Accepted) PrinterName = printer.printerName();
}

std::optional<CapturedPicture> QtUi::CaptureWindow() {
    TMDIChildWidget* w = F.DrawingWindow();
    if (!w) return std::nullopt;
    return CapturePicture(w->ClientPicture());
}

void QtUi::StartOneShotTimer(int ms, std::function<void()> fn) {
    // The frame is the timer's context, so if the frame is destroyed first, the callback never
    // runs.
    QTimer::singleShot(ms, &F, [this, fn = std::move(fn)] {
        F.Dispatch(fn);
        // fn runs through the frame's Dispatch. The drawing area is then scheduled for repaint so
        // that whatever fn drew appears.
        if (TMDIChildWidget* w = F.DrawingWindow()) w->Area()->update();
    });
}

} // namespace velmora
