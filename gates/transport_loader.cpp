/*
 * Finds the transport module's factory function and keeps the Transport it returns. transport()
 * settles the places once, find() tries them in order and open() loads the first file that exists,
 * while the reason for a failure travels back up to be wrapped for the user. Only success is
 * remembered, so a call after a failed load searches again.
 */
#include "gates/transport_loader.h"

#include "common/composed.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include "gates/transport.h"

namespace gates {

namespace {

using Factory = decltype(&parlino_transport);
// Has to equal the name of the extern "C" function, because dlsym compares plain symbol names.
constexpr const char* kFactory = "parlino_transport";

std::string inQuotes(const std::filesystem::path& path) {
    return "«" + path.string() + "»";
}

// The module stays loaded to the end of the run: nothing ever closes it.
Factory open(const std::filesystem::path& file, std::string& reason) {
    // RTLD_NOW makes an unresolved symbol fail here, where there is a reason to show, and not at
    // some later call.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        reason = ::dlerror();
        return nullptr;
    }
    auto factory = reinterpret_cast<Factory>(::dlsym(module, kFactory));
    if (!factory) {
        reason = ::dlerror();
    }
    return factory;
}

Factory find(const TransportLoader::Places& places, std::string& reason) {
    if (places.inProcess) {
        if (auto factory = reinterpret_cast<Factory>(::dlsym(RTLD_DEFAULT, kFactory))) {
            return factory;
        }
    }
    std::string searched;
    for (const auto& folder : places.folders) {
        std::filesystem::path file = folder / TransportLoader::kFileName;
        // With ec, a folder that cannot be examined counts as not having the file, where the other
        // overload would throw.
        std::error_code ec;
        // A module that is there but does not load is the reason; the places after it are not
        // tried.
        if (std::filesystem::exists(file, ec)) {
            return open(file, reason);
        }
        searched += (searched.empty() ? "" : ", ") + inQuotes(folder);
    }
    reason =
        composed::fill(composed::kModuleMissing, {inQuotes(TransportLoader::kFileName), searched});
    return nullptr;
}

}  // namespace

TransportLoader::Places TransportLoader::programPlaces(const std::filesystem::path& programFolder) {
    // The .. is removed by text alone: /opt/app/bin with lib as PARLINO_MODULE_DIR gives
    // /opt/app/lib.
    return {true, {programFolder, (programFolder / ".." / PARLINO_MODULE_DIR).lexically_normal()}};
}

Transport* TransportLoader::transport(std::string& why) {
    if (transport_) {
        return transport_;
    }
    if (!places_) {
        // Put off until the first load because applicationDirPath() needs the application object
        // to exist.
        places_ = programPlaces(QCoreApplication::applicationDirPath().toStdString());
    }
    std::string reason;
    Factory factory = find(*places_, reason);
    if (!factory) {
        why = composed::fill(
            composed::kDetail,
            {PARLINO_TR_NOOP("Messages", "Не удалось загрузить модуль отправки"), reason});
        return nullptr;
    }
    transport_ = factory();
    return transport_;
}

}  // namespace gates
