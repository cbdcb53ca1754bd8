// The icon bytes as the tray operation reads them: any bytes give an icon or no icon.
#include "qt/system/icon_file.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// NOLINTNEXTLINE(readability-non-const-parameter): libFuzzer fixes this signature
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QIcon icon = vintrale::qt::iconFromFileData(bytes);
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize side : icon.availableSizes()) {
            if (icon.pixmap(side).isNull()) {
                std::abort();
            }
        }
    }
    return 0;
}
