/*
 * Builds print jobs that paint pages through a QPainter onto an in-memory PDF writer, an in-memory
 * SVG generator or a system printer. PainterPrintJob owns the painter and the page canvas and
 * turns pages through each subclass's Device and NextPage, while each subclass supplies Finish.
 * The PDF and SVG jobs collect their output in a byte buffer and write the file only in Finish,
 * after the output target check. Callers call NewPage for every page and then Finish, and each
 * destructor ends any painting left open.
 */
#include "qt/painter_print_job.h"

#include "model/file_io.h"
#include "model/output_target.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <string_view>

namespace velmora {

namespace {

constexpr int PdfResolution = 1200;
constexpr int SvgResolution = 2540; // one user unit = 0.01 mm

// A print file never takes the place of a drawing, whatever name the print dialog was given.
bool WriteBytes(const std::filesystem::path& file, const QByteArray& bytes, std::string& error) {
    // A refusal becomes the error and nothing is written.
    if (const auto refusal = OutputTargetRefusal(file)) {
        error = *refusal;
        return false;
    }
    return WriteFileAtomic(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                           error);
}

QPageLayout::Orientation OrientationOf(const PrintJobRequest& r) {
    return r.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

PainterPrintJob::~PainterPrintJob() = default;

int PainterPrintJob::DpiX() const {
    return Device().logicalDpiX();
}
int PainterPrintJob::DpiY() const {
    return Device().logicalDpiY();
}
int PainterPrintJob::PageWidth() const {
    return Device().width();
}
int PainterPrintJob::PageHeight() const {
    return Device().height();
}

// The first call creates the painter and begins it on the device, and later calls drop the
// previous page's canvas before turning the page. It returns null if either step fails, leaving
// PageCount unchanged.
Canvas* PainterPrintJob::NewPage() {
    if (PageCount > 0) {
        PageCanvas.reset(); // restores the painter before the page turns
        if (!NextPage()) return nullptr;
    } else {
        Painter = std::make_unique<QPainter>();
        if (!Painter->begin(&Device())) return nullptr;
    }
    ++PageCount;
    PageCanvas = std::make_unique<QPainterCanvas>(*Painter);
    return PageCanvas.get();
}

// With no painter left, the result is true only if a page was started. A second call after a
// successful end returns true, and a job that never began a page returns false. A painter whose
// begin failed is inactive, so the result is false.
bool PainterPrintJob::EndPainting() {
    PageCanvas.reset();
    if (!Painter) return PageCount > 0;
    const bool ok = Painter->isActive() && Painter->end();
    Painter.reset();
    return ok;
}

PdfPrintJob::PdfPrintJob(const std::filesystem::path& file, const PrintJobRequest& request)
    : File(file), Buffer(&Bytes) {
    // The device paints into Bytes through Buffer, so the file is not touched before Finish.
    Buffer.open(QIODevice::WriteOnly);
    Writer = std::make_unique<QPdfWriter>(&Buffer);
    Writer->setResolution(PdfResolution);
    Writer->setTitle(QString::fromStdString(request.DocumentName));
    Writer->setCreator(QStringLiteral("Velmora"));
    // Zero margins make the paintable area the whole A4 sheet.
    Writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), OrientationOf(request), QMarginsF(0, 0, 0, 0)));
}

QPaintDevice& PdfPrintJob::Device() const {
    return *Writer;
}

PdfPrintJob::~PdfPrintJob() {
    EndPainting();
}

bool PdfPrintJob::NextPage() {
    return Writer->newPage();
}

bool PdfPrintJob::Finish(std::string& error) {
    if (!EndPainting()) {
        error = "the PDF could not be made";
        return false;
    }
    return WriteBytes(File, Bytes, error);
}

SvgPrintJob::SvgPrintJob(const std::filesystem::path& file, const PrintJobRequest& request)
    : File(file), Buffer(&Bytes), Generator(std::make_unique<QSvgGenerator>()) {
    Buffer.open(QIODevice::WriteOnly);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF mm = request.Landscape ? a4.transposed() : a4;
    // Hundredths of a millimetre, matching SvgResolution: A4 portrait, 210 by 297 mm, becomes
    // 21000 by 29700 units.
    const QSize units(static_cast<int>(mm.width() * 100), static_cast<int>(mm.height() * 100));
    Generator->setOutputDevice(&Buffer);
    Generator->setResolution(SvgResolution);
    Generator->setSize(units);
    Generator->setViewBox(QRect(QPoint(0, 0), units));
    Generator->setTitle(QString::fromStdString(request.DocumentName));
}

QPaintDevice& SvgPrintJob::Device() const {
    return *Generator;
}

SvgPrintJob::~SvgPrintJob() {
    EndPainting();
}

bool SvgPrintJob::Finish(std::string& error) {
    if (!EndPainting()) {
        error = "the SVG could not be made";
        return false;
    }
    return WriteBytes(File, Bytes, error);
}

PrinterPrintJob::PrinterPrintJob(std::unique_ptr<QPrinter> printer) : Printer(std::move(printer)) {}

QPaintDevice& PrinterPrintJob::Device() const {
    return *Printer;
}

PrinterPrintJob::~PrinterPrintJob() {
    if (!Finished && Pages() > 0) Printer->abort(); // a job never finished is not sent
    EndPainting();
}

bool PrinterPrintJob::NextPage() {
    return Printer->newPage();
}

bool PrinterPrintJob::Finish(std::string& error) {
    // This is set before painting ends, so the destructor does not abort the job even when ending
    // fails.
    Finished = true;
    if (!EndPainting()) {
        error = "the printer refused the job";
        return false;
    }
    return true;
}

std::unique_ptr<PrintJob> JobForPrinter(std::unique_ptr<QPrinter> printer, const PrintJobRequest& request) {
    // A printer set to write a PDF file is replaced by the in-memory PDF job, so the file goes
    // through the same target check and atomic write.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return std::make_unique<PdfPrintJob>(printer->outputFileName().toStdString(), request);
    printer->setPageOrientation(OrientationOf(request));
    // Full-page mode puts the device origin at the paper's edge rather than at the printable
    // margin.
    printer->setFullPage(true);
    printer->setDocName(QString::fromStdString(request.DocumentName));
    return std::make_unique<PrinterPrintJob>(std::move(printer));
}

} // namespace velmora
