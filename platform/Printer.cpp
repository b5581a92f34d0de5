#include "Printer.h"

#include "MsgBox.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace plat {
namespace {

enum class Output { SystemPrinter, Pdf, None };

Output output = Output::SystemPrinter;
QString pdfPath;
int lastDocumentPages = 0;
int drawingsBeforeFailure = 0;

constexpr int PdfDpi = 600;
constexpr double PdfMarginInches = 0.25;

QPageLayout::Orientation pageOrientation(int orientation) {
    return orientation == Printer::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The page of a PDF document, and the page assumed for measuring when there is no printer.
QPageLayout letterPage(int orientation) {
    const QMarginsF margins(PdfMarginInches, PdfMarginInches, PdfMarginInches, PdfMarginInches);
    return QPageLayout(QPageSize(QPageSize::Letter), pageOrientation(orientation), margins,
                       QPageLayout::Inch);
}

std::unique_ptr<QPrinter> makeDevice(int orientation) {
    switch (output) {
    case Output::Pdf: {
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdfPath);
        device->setResolution(PdfDpi);
        device->setPageLayout(letterPage(orientation));
        return device;
    }
    case Output::SystemPrinter: {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        auto device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        device->setPageOrientation(pageOrientation(orientation));
        return device;
    }
    case Output::None:
        break;
    }
    return nullptr;
}

void tellNoPrinter() {
    MsgBox(QStringLiteral("No printer is available. Please install a printer and try again."),
           mb::Information, QStringLiteral("Lumbrel Learning"));
}

std::unique_ptr<Printer> instance;

}  // namespace

// The device documents go to now (none when there is no printer), and the document in hand.
struct Printer::Job {
    enum class State { Idle, Printing, Refused };
    std::unique_ptr<QPrinter> device;
    QPainter painter;
    State state = State::Idle;
    int pages = 0;
};

Printer::Printer() : job_(std::make_unique<Job>()) { prepareDevice(); }

Printer::~Printer() {
    if (job_->painter.isActive()) job_->painter.end();
}

// Picks up the output as it is now (the default printer may have changed) for measuring and
// for the next document.
void Printer::prepareDevice() {
    job_->device = makeDevice(orientation_);
    deviceResized();
}

QSizeF Printer::deviceSize() const {
    if (job_->device) return job_->device->pageLayout().paintRectPixels(job_->device->resolution()).size();
    return letterPage(orientation_).paintRectPixels(PdfDpi).size();
}

double Printer::dotsPerInch() const { return job_->device ? job_->device->resolution() : PdfDpi; }

// A page keeps every drawing as it comes: nothing to merge, so the reach is not needed.
QPainter& Printer::painter(const QRect&) { return job_->painter; }

bool Printer::readyToDraw() {
    if (drawingsBeforeFailure > 0 && --drawingsBeforeFailure == 0)
        throw RuntimeError(err::PrinterError, QStringLiteral("Printer error"));
    switch (job_->state) {
    case Job::State::Printing:
        return true;
    case Job::State::Refused:
        return false;
    case Job::State::Idle:
        break;
    }
    return startDocument();
}

bool Printer::startDocument() {
    prepareDevice();
    if (!job_->device || !job_->painter.begin(job_->device.get())) {
        job_->state = Job::State::Refused;
        tellNoPrinter();
        return false;
    }
    job_->state = Job::State::Printing;
    job_->pages = 1;
    return true;
}

void Printer::setOrientation(int orientation) {
    if (orientation != Portrait && orientation != Landscape)
        throw RuntimeError(err::InvalidData, QStringLiteral("Invalid property value"));
    orientation_ = orientation;
    if (job_->state != Job::State::Printing) applyOrientation();
}

void Printer::applyOrientation() {
    if (job_->device) job_->device->setPageOrientation(pageOrientation(orientation_));
    deviceResized();
}

void Printer::NewPage() {
    if (!readyToDraw()) return;
    applyOrientation();
    job_->device->newPage();
    ++job_->pages;
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

void Printer::EndDoc() {
    const bool printing = job_->state == Job::State::Printing;
    if (printing) job_->painter.end();
    finish(printing ? job_->pages : 0);
}

void Printer::KillDoc() {
    if (job_->state == Job::State::Printing) {
        job_->device->abort();
        if (job_->painter.isActive()) job_->painter.end();
        if (job_->device->outputFormat() == QPrinter::PdfFormat) QFile::remove(job_->device->outputFileName());
    }
    finish(0);
}

bool Printer::documentOpen() const { return job_->state != Job::State::Idle; }

void Printer::discardOpenDocument() {
    if (instance && instance->documentOpen()) instance->KillDoc();
}

void Printer::finish(int pages) {
    lastDocumentPages = pages;
    job_->state = Job::State::Idle;
    job_->pages = 0;
    prepareDevice();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

// A document left open by one test must not run on into the next: changing the output throws
// it away.
void Printer::setPdfOutput(const QString& path) {
    output = path.isEmpty() ? Output::SystemPrinter : Output::Pdf;
    pdfPath = path;
    drawingsBeforeFailure = 0;
    if (instance) instance->KillDoc();
}

void Printer::simulateMissingPrinter() {
    output = Output::None;
    pdfPath.clear();
    drawingsBeforeFailure = 0;
    if (instance) instance->KillDoc();
}

void Printer::failAtDrawing(int drawing) { drawingsBeforeFailure = std::max(drawing, 0); }

int Printer::pagesPrinted() { return lastDocumentPages; }

PrintJob::PrintJob(Printer& printer) : printer_(printer), orientation_(printer.orientation()) {}

PrintJob::~PrintJob() {
    if (printer_.documentOpen()) printer_.KillDoc();
    if (printer_.orientation() != orientation_) printer_.setOrientation(orientation_);
}

Printer& ThePrinter() {
    if (!instance) {
        instance = std::make_unique<Printer>();
        // The printer goes before the application object whose printing system it uses.
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace plat
