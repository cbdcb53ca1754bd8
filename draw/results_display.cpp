#include "draw/results_display.h"

#include "core/text_rules.h"
#include "draw/text_char_format.h"
#include "draw/ticket_draw.h"
#include "window/results_box.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace vintrale {

namespace {

std::int32_t ticketCount(const QLineEdit& countEdit) {
    const QByteArray utf8 = countEdit.text().toUtf8();
    return textToInteger({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

// A CharFormat converted, kept while the record holds the same values: a run converts the same
// two formats ten times a second, and each conversion builds a font.
class ConvertedFormat {
public:
    const QTextCharFormat& of(const CharFormat& format) {
        if (!source_ || !sameValues(*source_, format)) {
            source_ = format;
            converted_ = toTextCharFormat(format);
        }
        return converted_;
    }

private:
    static bool sameValues(const CharFormat& a, const CharFormat& b) {
        return a.faceName == b.faceName && a.size == b.size && a.offset == b.offset &&
               a.effects == b.effects && a.color == b.color;
    }

    std::optional<CharFormat> source_;
    QTextCharFormat converted_;
};

} // namespace

ResultsDisplay::ResultsDisplay(ResultsBox& box, const QLineEdit& countEdit,
                               const CharFormats& formats, RandomSource& random)
    : box_(box), countEdit_(countEdit), formats_(formats), random_(random) {}

void ResultsDisplay::refreshResults() {
    writeTickets(box_, std::min(ticketCount(countEdit_), maxTickets), formats_, random_);
}

void writeTickets(ResultsBox& box, std::int32_t count, const CharFormats& formats,
                  RandomSource& random) {
    // One edit: the box lays out and repaints once, after the last ticket, instead of after
    // every piece.
    box.beginEdit();
    // Emptied wholesale, which also drops whatever the player typed or selected: the insertion
    // point now rests at the start, and every piece below lands there and moves it on.
    box.setPlainText(QString());

    // Found once per refresh, so no piece compares formats.
    static ConvertedFormat redConverted;
    static ConvertedFormat blueConverted;
    const int red = box.formatIndex(redConverted.of(*formats.redFormat));
    const int blue = box.formatIndex(blueConverted.of(*formats.blueFormat));

    // Ticket texts are ASCII: they go into the box as they are, without a string of their own.
    for (std::int32_t ticket = 0; ticket < count; ++ticket) {
        const RedPart redPart = drawRedPart(random);
        box.insertPlainText(QLatin1StringView(redPart.text.data(), RedPart::textLength), red);
        // Drawn only now, after the red text is in the box, as the draw order requires.
        const BluePart bluePart = drawBlueNumber(random);
        box.insertPlainText(QLatin1StringView(bluePart.text.data(), BluePart::textLength), blue);
    }
    box.endEdit();
}

} // namespace vintrale
