// The floor under any churn drawn by a widget: a widget of the results box's size that, every
// 100 ms, repaints the rectangle five ticket lines fill with a picture made beforehand, and does
// nothing else. What it costs is the timer, the event loop, the repaint and sending the pixels
// to the display, which every widget, the program's results box and the plain box alike, pays
// for each tick. bench/cpu_share.sh --compare measures it against the plain box.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

// Five lines of tickets at 16 points take about this much of the box; two pictures in turn, so
// that every repaint sends other pixels.
constexpr QSize ticketArea(226, 144);

class BareRepaint : public QWidget {
public:
    explicit BareRepaint(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        pictures_[0].fill(Qt::white);
        pictures_[1].fill(QColor(255, 250, 240));
    }

    void next() {
        shown_ = 1 - shown_;
        repaint(QRect(QPoint(), ticketArea));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (!QRect(QPoint(), ticketArea).contains(event->rect())) {
            painter.fillRect(event->rect(), Qt::white); // shown or uncovered, not a tick
        }
        painter.drawImage(QPoint(), pictures_[shown_]);
    }

private:
    std::array<QImage, 2> pictures_{QImage(ticketArea, QImage::Format_RGB32),
                                    QImage(ticketArea, QImage::Format_RGB32)};
    int shown_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vintrale bare repaint"));
    window.resize(384, 303);
    BareRepaint box(&window);
    box.setGeometry(2, 10, 264, 254);
    window.show();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &box, &BareRepaint::next);
    ticks.start(100);
    return QApplication::exec();
}
