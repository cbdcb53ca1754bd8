// The results box's text model under any sequence of appends, replacements, format runs and
// clears, checked after every step against a plain model: one format per character, and the
// line starts found by looking at every character.
#include "qt/results_box/model.h"

#include <QColor>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

struct PlainModel {
    QString text;
    std::vector<int> formats; // one per character

    static QString settled(const QString& text) {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                continue; // the "\n" that follows stands for both
            }
            out += (c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029)) ? QChar(u'\n') : c;
        }
        return out;
    }

    void replace(int from, int to, const QString& inserted, int format) {
        const QString settledText = settled(inserted);
        text.replace(from, to - from, settledText);
        formats.erase(formats.begin() + from, formats.begin() + to);
        formats.insert(formats.begin() + from, static_cast<std::size_t>(settledText.size()),
                       format);
    }
};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void compare(const vintrale::ResultsBoxModel& box, const PlainModel& model) {
    check(box.text() == model.text);
    std::vector<int> lineStarts{0};
    for (int i = 0; i < model.text.size(); ++i) {
        if (model.text[i] == u'\n') {
            lineStarts.push_back(i + 1);
        }
    }
    check(box.lineCount() == static_cast<int>(lineStarts.size()));
    for (int line = 0; line < box.lineCount(); ++line) {
        check(box.lineStart(line) == lineStarts[static_cast<std::size_t>(line)]);
        check(box.lineAt(box.lineStart(line)) == line);
    }
    for (int i = 0; i < box.length(); ++i) {
        check(box.formatIndexAt(i) == model.formats[static_cast<std::size_t>(i)]);
    }
    // Runs: in order, inside the text, and no two neighbours of one format.
    const auto& runs = box.runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        check(runs[i].start >= 0 && runs[i].start < box.length());
        check(i == 0 ||
              (runs[i].start > runs[i - 1].start && runs[i].format != runs[i - 1].format));
    }
}

// A short text with many line breaks of every kind, so they meet at the edit's edges.
QString pieceFrom(FuzzedDataProvider& input) {
    static const char16_t alphabet[] = {u'0',  u'7',   u' ',   u'+',  u'\n',
                                        u'\r', 0x2028, 0x2029, u'号', 0xD83C};
    QString piece;
    const int length = input.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < length; ++i) {
        piece +=
            QChar(alphabet[input.ConsumeIntegralInRange<std::size_t>(0, std::size(alphabet) - 1)]);
    }
    return piece;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    vintrale::ResultsBoxModel box;
    PlainModel model;
    std::vector<int> formats;
    const auto registerFormats = [&] {
        formats = {vintrale::ResultsBoxModel::defaultFormat};
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green)}) {
            QTextCharFormat format;
            format.setForeground(colour);
            formats.push_back(box.formatIndex(format));
        }
    };
    registerFormats();
    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        const int format =
            formats[input.ConsumeIntegralInRange<std::size_t>(0, formats.size() - 1)];
        const int length = box.length();
        const int from = input.ConsumeIntegralInRange(0, length);
        const int to = input.ConsumeIntegralInRange(from, length);
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: {
            const QString piece = pieceFrom(input);
            box.append(piece, format);
            model.replace(length, length, piece, format);
            break;
        }
        case 1: {
            const QString piece = pieceFrom(input);
            box.replace(from, to, piece, format);
            model.replace(from, to, piece, format);
            break;
        }
        case 2:
            box.replace(from, to, {}, format); // a deletion
            model.replace(from, to, {}, format);
            break;
        case 3:
            box.setFormat(from, to, format);
            std::fill(model.formats.begin() + from, model.formats.begin() + to, format);
            break;
        default:
            if (input.ConsumeBool()) {
                box.clear();
                model = {};
                registerFormats();
            } else {
                box.trimMemory();
            }
            break;
        }
        compare(box, model);
    }
    return 0;
}
