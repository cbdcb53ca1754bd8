// Skin data as the engine reads it: through its entry point, into a running application whose
// widgets then take the style sheet.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int SkinH_AttachRes(const unsigned char* data, int size, const char* password, int, int,
                               int);

namespace {

QWidget* window = nullptr;

} // namespace

// NOLINTNEXTLINE(readability-non-const-parameter): libFuzzer fixes this signature
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* group = new QGroupBox;
    layout->addWidget(group);
    layout->addWidget(new QPushButton(QStringLiteral("开始算号")));
    layout->addWidget(new QLineEdit(QStringLiteral("5")));
    window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(1 << 20) + 16) {
        return -1; // the engine refuses more than a megabyte before reading it
    }
    const int status = SkinH_AttachRes(data, static_cast<int>(size), "", 1, 1, 1);
    if (status < 0 || status > 6) {
        std::abort();
    }
    if (status == 0) {
        window->grab(); // lay out and paint with the sheet, as the first show does
    }
    return 0;
}
