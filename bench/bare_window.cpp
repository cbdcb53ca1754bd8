// The floor under any churn Qt draws at all: a window with a backing store of its own and no
// widgets, into which every 100 ms a picture made beforehand is painted and sent to the display
// straight from the timer. Against bench/bare_repaint.cpp it shows what the widget repaint path
// adds; bench/cpu_share.sh --compare measures it against the plain box.

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <array>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QWindow window;
    window.setTitle(QStringLiteral("Vintrale bare window"));
    window.resize(384, 303);
    QBackingStore store(&window);
    window.show();

    // Where five lines of tickets sit in the program's results box; two pictures in turn, so that
    // every repaint sends other pixels.
    const QRect ticketArea(6, 14, 226, 144);
    std::array<QImage, 2> pictures{QImage(ticketArea.size(), QImage::Format_RGB32),
                                   QImage(ticketArea.size(), QImage::Format_RGB32)};
    pictures[0].fill(Qt::white);
    pictures[1].fill(QColor(255, 250, 240));
    int shown = 0;

    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &window, [&] {
        if (!window.isExposed()) {
            return;
        }
        if (store.size() != window.size()) {
            store.resize(window.size());
            store.beginPaint(QRect(QPoint(), window.size()));
            QPainter(store.paintDevice()).fillRect(QRect(QPoint(), window.size()), Qt::white);
            store.endPaint();
        }
        shown = 1 - shown;
        store.beginPaint(ticketArea);
        QPainter(store.paintDevice()).drawImage(ticketArea.topLeft(), pictures[shown]);
        store.endPaint();
        store.flush(ticketArea);
    });
    ticks.start(100);
    return QGuiApplication::exec();
}
