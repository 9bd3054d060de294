#include "net/serial_ports.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <map>

#include "net/modem_manager.h"

namespace net {

namespace {

namespace fs = std::filesystem;

bool usbSerial(const std::string& name) {
    return name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0;
}

std::string real(const fs::path& path) {
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    return error ? std::string() : target.string();
}

}  // namespace

std::vector<SerialPortFound> serialPorts(const std::string& dev) {
    // The name shown for each device, by its real path.
    std::map<std::string, std::string> named;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(dev) / "serial" / "by-id", error)) {
        const std::string device = real(entry.path());
        if (!device.empty()) {
            auto [place, added] = named.emplace(device, entry.path().string());
            if (!added) {
                place->second = std::min(place->second, entry.path().string());
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(fs::path(dev), error)) {
        if (usbSerial(entry.path().filename().string())) {
            const std::string device = real(entry.path());
            if (!device.empty()) {
                named.emplace(device, entry.path().string());
            }
        }
    }
    const ModemManagerHold hold = askModemManager();
    const QList<QSerialPortInfo> known = QSerialPortInfo::availablePorts();
    std::vector<SerialPortFound> found;
    for (const auto& [device, path] : named) {
        SerialPortFound port{path, {}, 0, 0, hold.holds(device)};
        const QString location = QString::fromStdString(device);
        auto info = std::find_if(known.begin(), known.end(), [&location](const auto& i) {
            return i.systemLocation() == location;
        });
        if (info != known.end()) {
            port.description =
                (info->manufacturer() + ' ' + info->description()).trimmed().toStdString();
            port.vendor = info->hasVendorIdentifier() ? info->vendorIdentifier() : 0;
            port.product = info->hasProductIdentifier() ? info->productIdentifier() : 0;
        }
        found.push_back(std::move(port));
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return found;
}

}  // namespace net
