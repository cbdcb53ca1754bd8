#include "qt/system/icon_file.h"

#include <QImage>
#include <QPixmap>

namespace vintrale::qt {

// Only an icon file counts: data in any other image format is no icon, as unreadable data is.
QIcon iconFromFileData(const QByteArray& data) {
    if (data.isEmpty()) {
        return {};
    }
    QImage image;
    if (!image.loadFromData(data, "ICO")) {
        return {};
    }
    return {QPixmap::fromImage(image)};
}

} // namespace vintrale::qt
