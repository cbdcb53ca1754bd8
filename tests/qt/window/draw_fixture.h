#pragma once

#include "common/core/char_format.h"
#include "common/handlers/results_display.h"
#include "common/lottery/random_source.h"
#include "qt/results_box/results_box.h"
#include "qt/window/main_window.h"
#include "tests/support/qt_seams.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

namespace vintrale::qt {

// A clock that stands still and counts how often it is read: seven reads are one ticket.
struct StandingClock {
    std::uint32_t now = 1000;
    std::uint32_t reads = 0;
    static std::uint32_t read(void* context) {
        auto* clock = static_cast<StandingClock*>(context);
        ++clock->reads;
        return clock->now;
    }
};

// The refresh writing into the Qt window as its window layer, with the formats at their
// final values and the window shown, as after start-up.
class DrawFixture : public ::testing::Test {
protected:
    DrawFixture() {
        formats.redFormat = std::make_unique<CharFormat>(CharFormat{"宋体", 16, 0, 0, pureRed});
        formats.blueFormat = std::make_unique<CharFormat>(CharFormat{"宋体", 16, 0, 0, pureBlue});
        window.setShownOnScreen(true);
    }

    ResultsBox& box() { return *window.resultsBox(); }
    void setCount(const QString& text) { window.countEdit()->setText(text); }
    QString boxText() { return box().toPlainText(); }
    // The box's lines without the line breaks; the empty line after the last break included.
    QStringList boxLines() { return boxText().split(QLatin1Char('\n')); }

    StandingClock clock;
    RandomSource random{&StandingClock::read, &clock};
    CharFormats formats;
    // Ticks come when the test says; a real one falling into a slow step would add a tick.
    testing::StillClocks stillClocks;
    MainWindow window;
    ResultsDisplay results{window, formats, random};
};

} // namespace vintrale::qt
