#pragma once

#include "common/core/reason_sink.h"
#include "common/skin_format/skin_attach_call.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace vintrale {

// The skin engine, loaded when bound, over a loader of the system's own. The loader gives:
//   Module                 a movable holder of a loaded library, false when empty, which lets go
//                          of the library when it goes;
//   AttachRes              SkinH_AttachRes's pointer type, with the system's calling convention;
//   folders(directory)     where the engine may be, in the order they are tried;
//   load(folder, engine, reasons)
//                          the engine file in folder, loaded only when it holds exactly the
//                          carried `engine` and has been held against writers since it was
//                          compared; otherwise an empty Module, with why noted;
//   entryPoint(module, reasons)
//                          SkinH_AttachRes in the loaded library, or nullptr with why noted.
// The first folder whose file loads decides: a library loaded without the entry point is let go,
// and the binding stays unbound. There is no search by bare name: nothing is loaded that was not
// compared. SkinH_AttachRes stays bound until unload(), which comes after the exit clean-up.
template <typename Loader> class SkinEngineBinding {
public:
    using AttachRes = typename Loader::AttachRes;

    SkinEngineBinding() = default;
    ~SkinEngineBinding() { unload(); }
    SkinEngineBinding(const SkinEngineBinding&) = delete;
    SkinEngineBinding& operator=(const SkinEngineBinding&) = delete;

    // False when nothing was bound; without a program folder (it is unknown) only the folders the
    // loader finds without it are tried.
    bool bind(const std::optional<std::string>& programDirectory, std::span<const std::byte> engine,
              ReasonSink& reasons) {
        if (isBound()) {
            return true;
        }
        for (const std::string& folder : Loader::folders(programDirectory)) {
            typename Loader::Module module = Loader::load(folder, engine, reasons);
            if (!module) {
                continue;
            }
            const AttachRes function = Loader::entryPoint(module, reasons);
            if (function == nullptr) {
                return false;
            }
            module_ = std::move(module);
            attachRes_ = function;
            return true;
        }
        return false;
    }
    bool isBound() const { return attachRes_ != nullptr; }

    // Calls the bound function and returns its result; -1 when nothing is bound.
    int attachRes(std::span<const std::byte> data, const SkinAttachArguments& arguments) {
        return callAttachRes(attachRes_, data, arguments);
    }

    void unload() {
        attachRes_ = nullptr;
        module_ = {};
    }

private:
    typename Loader::Module module_;
    AttachRes attachRes_ = nullptr;
};

} // namespace vintrale
