#pragma once
// The printer: the system's default printer, drawn on through the shared drawing interface.
//
// Its scale is the printable area of the page in twips (1440 to the inch) until Scale() sets
// another. A document starts with the first drawing after the printer was idle; NewPage
// starts the next page; EndDoc ends the document and sends it to the printer; KillDoc throws
// it away. With no printer installed, the first drawing of a document tells the child so,
// and every further call until EndDoc or KillDoc does nothing, so the windows need no checks
// of their own. Tests send the documents to a PDF file instead.

#include "Canvas.h"

#include <memory>

namespace plat {

class Printer : public Canvas {
public:
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;

    Printer();
    ~Printer() override;

    // Paper is white; Cls clears the page to white.
    QColor backColor() const override { return Qt::white; }
    void setBackColor(const QColor&) override {}

    int orientation() const { return orientation_; }
    // Portrait or Landscape; during a document it takes effect on the next page.
    void setOrientation(int orientation);

    void NewPage();
    void EndDoc();
    void KillDoc();
    // True from the first drawing of a document until EndDoc or KillDoc (also while a
    // document is refused for want of a printer).
    bool documentOpen() const;

    // Throws away the document in hand of the program's printer, if there is one: what
    // the error boundary does when a handler fails part way through a printout.
    static void discardOpenDocument();

    // For tests: documents go to this PDF file (US Letter, quarter-inch margins, 600 dpi)
    // instead of the printer; an empty path means the system's default printer again.
    // A document still open is thrown away.
    static void setPdfOutput(const QString& path);
    // For tests: behave as on a machine with no printer, until setPdfOutput is called.
    static void simulateMissingPrinter();
    // For tests: the printer fails (error 482, "Printer error") at the given drawing from now
    // on, as a printer that jams part way through a document; 0 never fails. setPdfOutput
    // and simulateMissingPrinter turn it off.
    static void failAtDrawing(int drawing);
    // The pages of the last document ended by EndDoc (0 after KillDoc or with no printer).
    static int pagesPrinted();

protected:
    QSizeF deviceSize() const override;
    double dotsPerInch() const override;
    QPainter& painter(const QRect& reach) override;
    bool readyToDraw() override;

private:
    struct Job;
    void prepareDevice();
    bool startDocument();
    void applyOrientation();
    void finish(int pages);

    std::unique_ptr<Job> job_;
    int orientation_ = Portrait;
};

// The one printer of the program.
Printer& ThePrinter();

// A printout in hand. Every printout runs under one:
//     plat::PrintJob job;
//     ... draw on job.printer(), then job.printer().EndDoc();
// Whatever way the printout ends (an error part way, a forgotten EndDoc), the guard throws
// away a document still open and puts the orientation back as it found it, so the next
// printout starts on a fresh page.
class PrintJob {
public:
    explicit PrintJob(Printer& printer = ThePrinter());
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    Printer& printer() const { return printer_; }

private:
    Printer& printer_;
    int orientation_;
};

}  // namespace plat
