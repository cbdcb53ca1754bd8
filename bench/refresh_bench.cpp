/*
 * Times refreshes of count tickets in several ways: through the program's own Qt window and
 * results display, and through three standard text boxes given the results box's font, size and
 * wrapping. Each timing method takes runs samples, lets the event loop run after each one outside
 * the timed span so that leftover work does not land in the next sample, and returns the median.
 * The constructor sets up and shows every box and runs the event loop once before any timing. All
 * ways draw their tickets from the one random_ source, so each call writes fresh numbers.
 */
#include "bench/refresh_bench.h"

#include "bench/bench_clock.h"
#include "bench/figures.h"
#include "common/lottery/ticket_draw.h"
#include "qt/results_box/results_box.h"
#include "qt/window/text_formats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <fstream>
#include <string>
#include <vector>

namespace vintrale::bench {

namespace {

// Builds the two formats that every way below converts from, so all of them write the same face,
// size and colours.
CharFormats finalFormats() {
    CharFormats formats;
    formats.redFormat = std::make_unique<CharFormat>(CharFormat{songTypeface, 16, 0, 0, pureRed});
    formats.blueFormat = std::make_unique<CharFormat>(CharFormat{songTypeface, 16, 0, 0, pureBlue});
    return formats;
}

} // namespace

// Members are built in their declared order (formats_, random_ and window_ before results_), so
// results_ receives a window, formats and random source that already exist.
RefreshBench::RefreshBench() : formats_(finalFormats()), results_(window_, formats_, random_) {
    window_.setShownOnScreen(true);
    // The viewport is the widget a scroll area actually paints into, so Paint events on it count
    // the box's real paints.
    window_.resultsBox()->viewport()->installEventFilter(&paintCounter_);
    standardBox_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    standardBox_.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    standardBox_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same font and size as the results box make lines wrap at the same widths, so each box
    // lays out the same text.
    standardBox_.setFont(window_.resultsBox()->font());
    standardBox_.resize(window_.resultsBox()->size());
    standardBox_.show();
    // The scroll-area settings all three boxes share are set in this loop. The wrap modes are set
    // after it because QPlainTextEdit and QTextEdit each declare their own LineWrapMode enum.
    for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(&bestPlainBox_),
                                     static_cast<QAbstractScrollArea*>(&bestRichBox_)}) {
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFont(window_.resultsBox()->font());
        box->resize(window_.resultsBox()->size());
        box->show();
    }
    bestPlainBox_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    bestPlainBox_.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With undo off, inserts keep no undo history, which is part of what the best way measures.
    bestPlainBox_.setUndoRedoEnabled(false);
    bestRichBox_.setLineWrapMode(QTextEdit::WidgetWidth);
    bestRichBox_.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    bestRichBox_.setUndoRedoEnabled(false);
    // Lets the newly shown widgets handle their pending show and layout events, so the first
    // sample does not pay for them.
    QCoreApplication::processEvents();
}

int RefreshBench::paintsSeen() const {
    return paintCounter_.paints;
}

void RefreshBench::setCount(std::int32_t count) {
    window_.countEdit()->setText(QString::number(count));
}

// setCount puts count into the window's count edit, the field a user would type it into.
double RefreshBench::oursMilliseconds(std::int32_t count, int runs) {
    setCount(count);
    results_.refreshResults(); // warm-up: the first refresh at a new size allocates
    QCoreApplication::processEvents();
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        results_.refreshResults(); // the box paints itself once its lines are written
        samples.push_back(millisecondsSince(start));
        // Outside the timed span, so what is still queued after one refresh is not charged to the
        // next.
        QCoreApplication::processEvents();
    }
    return median(samples);
}

// Empties the box, then writes each ticket as two inserts, with a format change before each one.
// No edit block groups the inserts.
void RefreshBench::writePlainWay(std::int32_t count) {
    QPlainTextEdit& box = standardBox_;
    const QTextCharFormat red = qt::toTextCharFormat(*formats_.redFormat);
    const QTextCharFormat blue = qt::toTextCharFormat(*formats_.blueFormat);
    box.setPlainText(QString());
    for (std::int32_t ticket = 0; ticket < count; ++ticket) {
        const RedPart redPart = drawRedPart(random_);
        box.setCurrentCharFormat(red);
        // The explicit length means the part's text need not end in a NUL.
        box.insertPlainText(QString::fromLatin1(redPart.text.data(), RedPart::textLength));
        const BluePart bluePart = drawBlueNumber(random_);
        box.setCurrentCharFormat(blue);
        box.insertPlainText(QString::fromLatin1(bluePart.text.data(), BluePart::textLength));
    }
}

double RefreshBench::plainMilliseconds(std::int32_t count, int runs) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        writePlainWay(count);
        // repaint() paints synchronously, so the paint falls inside the timed span.
        standardBox_.viewport()->repaint();
        samples.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    return median(samples);
}

// Works for both QPlainTextEdit and QTextEdit, since it needs only document() and viewport().
// Clearing the document and every insert happen inside one edit block, and each insert carries its
// format, so the cursor never needs a separate format call.
template <typename Box>
double RefreshBench::bestWayMilliseconds(Box& box, std::int32_t count, int runs) {
    const QTextCharFormat red = qt::toTextCharFormat(*formats_.redFormat);
    const QTextCharFormat blue = qt::toTextCharFormat(*formats_.blueFormat);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        QTextCursor cursor(box.document());
        cursor.beginEditBlock();
        // Selecting the whole document and removing it empties the box within the same edit block.
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        for (std::int32_t ticket = 0; ticket < count; ++ticket) {
            const RedPart redPart = drawRedPart(random_);
            cursor.insertText(QString::fromLatin1(redPart.text.data(), RedPart::textLength), red);
            const BluePart bluePart = drawBlueNumber(random_);
            cursor.insertText(QString::fromLatin1(bluePart.text.data(), BluePart::textLength),
                              blue);
        }
        cursor.endEditBlock();
        box.viewport()->repaint();
        samples.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    return median(samples);
}

RefreshBench::BestQt RefreshBench::bestQtMilliseconds(std::int32_t count, int runs) {
    // Both boxes are timed with the same runs. The shared random source moves on, so the second
    // box gets different tickets of the same shape.
    const double plain = bestWayMilliseconds(bestPlainBox_, count, runs);
    const double rich = bestWayMilliseconds(bestRichBox_, count, runs);
    // A tie goes to QPlainTextEdit: plain 3.0 and rich 3.0 give {3.0, "QPlainTextEdit"}.
    return plain <= rich ? BestQt{plain, "QPlainTextEdit"} : BestQt{rich, "QTextEdit"};
}

// Follows the same sequence as writePlainWay, but into the program's ResultsBox, using its
// applyCharFormat.
void RefreshBench::writeNaiveOurs(std::int32_t count) {
    qt::ResultsBox& box = *window_.resultsBox();
    const QTextCharFormat red = qt::toTextCharFormat(*formats_.redFormat);
    const QTextCharFormat blue = qt::toTextCharFormat(*formats_.blueFormat);
    box.setPlainText(QString());
    for (std::int32_t ticket = 0; ticket < count; ++ticket) {
        const RedPart redPart = drawRedPart(random_);
        box.applyCharFormat(red);
        box.insertPlainText(QString::fromLatin1(redPart.text.data(), RedPart::textLength));
        const BluePart bluePart = drawBlueNumber(random_);
        box.applyCharFormat(blue);
        box.insertPlainText(QString::fromLatin1(bluePart.text.data(), BluePart::textLength));
    }
}

double RefreshBench::naiveOursMilliseconds(std::int32_t count, int runs) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        writeNaiveOurs(count);
        // The box catches up with its edits, and paints, when the event loop runs; that belongs
        // in the time.
        QCoreApplication::sendPostedEvents(window_.resultsBox());
        samples.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    return median(samples);
}

// The time ends when writeTickets returns. Any paint it causes happens in the untimed
// processEvents.
double RefreshBench::beyondCeilingMilliseconds(std::int32_t count, int runs) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        writeTickets(window_, count, formats_, random_);
        samples.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    return median(samples);
}

// Runs refreshes without timing them, each followed by the event loop so that its paint happens.
// paintsSeen can then be set against the number of refreshes.
void RefreshBench::refreshTimes(std::int32_t count, int refreshes) {
    setCount(count);
    for (int run = 0; run < refreshes; ++run) {
        results_.refreshResults();
        QCoreApplication::processEvents();
    }
}

// Reads the line that starts with VmRSS: from /proc/self/status. It returns 0.0 if the file cannot
// be read or has no such line. For example, "VmRSS:    20480 kB" gives substr(6) = "    20480 kB",
// which stod reads as 20480, and 20480 / 1024 = 20.0.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind from position 0 matches only at the start of the line, so this is a starts-with
        // test.
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0; // the kernel gives kB
        }
    }
    return 0.0;
}

} // namespace vintrale::bench
