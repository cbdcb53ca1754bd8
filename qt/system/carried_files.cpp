/*
 * Reads a carried resource file whole; gives an empty array when it cannot be opened.
 */
#include "qt/system/carried_files.h"

#include <QFile>

namespace vintrale::qt {

QByteArray carriedFile(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace vintrale::qt
