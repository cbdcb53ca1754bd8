// The icon bytes as the tray operation reads them: any bytes give an icon or no icon.
#include "tray/icon_file.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QIcon icon = vintrale::iconFromFileData(bytes);
    if (!icon.isNull()) {
        // What the notification area asks of it.
        const QPixmap pixmap = icon.pixmap(22, 22);
        if (pixmap.isNull() && !icon.availableSizes().isEmpty()) {
            std::abort();
        }
    }
    return 0;
}
