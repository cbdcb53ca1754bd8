// The yardstick of the churn's processor share: a standard rich-text box (QPlainTextEdit) of the
// results box's size, font and wrapping, refilled every 100 ms the plain way with the same five
// ticket lines in red and blue. bench/cpu_share.sh --compare runs it beside the program.

#include "qt/window/text_formats.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

QTextCharFormat songFormat(Qt::GlobalColor colour) {
    QTextCharFormat format;
    format.setFontFamilies({QString::fromUtf8("宋体")});
    format.setFontPointSize(16);
    format.setForeground(QColor(colour));
    return format;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vintrale::qt::registerFontSubstitutes();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vintrale plain churn"));
    window.resize(384, 303);
    QPlainTextEdit box(&window);
    box.setGeometry(2, 10, 264, 254);
    box.setFont(QFont(QString::fromUtf8("宋体"), 9));
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.show();

    const QTextCharFormat red = songFormat(Qt::red);
    const QTextCharFormat blue = songFormat(Qt::blue);
    static constexpr std::array<std::array<const char*, 2>, 5> lines{{
        {"03 07 12 19 25 31 ", "+09\n"},
        {"01 05 14 22 28 33 ", "+16\n"},
        {"02 09 11 17 24 30 ", "+04\n"},
        {"06 08 13 20 27 32 ", "+11\n"},
        {"04 10 15 18 23 29 ", "+02\n"},
    }};
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &box, [&] {
        box.setPlainText(QString());
        for (const auto& [redText, blueText] : lines) {
            box.setCurrentCharFormat(red);
            box.insertPlainText(QString::fromLatin1(redText));
            box.setCurrentCharFormat(blue);
            box.insertPlainText(QString::fromLatin1(blueText));
        }
    });
    ticks.start(100);
    return QApplication::exec();
}
