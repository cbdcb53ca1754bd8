#include "qt/system/carried_skin.h"

#include "qt/system/carried_files.h"

#include <QString>
#include <utility>

// The carried skin sits in a static library of its own; naming its registration here is what
// links it in.
static void registerSkinResources() {
    Q_INIT_RESOURCE(vintrale_skin);
}

namespace vintrale::qt {

namespace {

QByteArray& carriedEngineForTests() {
    static QByteArray engine;
    return engine;
}

QByteArray carried(const char* resourcePath) {
    [[maybe_unused]] static const bool registered = (registerSkinResources(), true);
    return carriedFile(QString::fromLatin1(resourcePath));
}

} // namespace

QByteArray skinLibraryBytes() {
    if (!carriedEngineForTests().isNull()) {
        return carriedEngineForTests();
    }
    return carried(":/skin/skinLibraryBytes");
}

void setCarriedEngineForTests(QByteArray engine) {
    carriedEngineForTests() = std::move(engine);
}

QByteArray skinData() {
    return carried(":/skin/skinData");
}

} // namespace vintrale::qt
