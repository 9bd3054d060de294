#include "net/modem_manager.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <algorithm>

namespace net {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ModemManager1");
const QString kModem = QStringLiteral("org.freedesktop.ModemManager1.Modem");
// A service that does not answer within this is taken as holding nothing.
constexpr int kAnswerMs = 2000;

// Qt's D-Bus starts a thread of its own at its first connection: where no
// system bus runs, there is nobody to ask.
bool systemBusRuns() {
    return qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS") ||
           QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")) ||
           QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

void readModem(const QVariantMap& properties, ModemManagerHold& hold) {
    const QString device = properties.value(QStringLiteral("Device")).toString();
    if (!device.isEmpty()) {
        hold.devices.push_back(device.toStdString());
    }
    const QString primary = properties.value(QStringLiteral("PrimaryPort")).toString();
    if (!primary.isEmpty()) {
        hold.ports.push_back(primary.toStdString());
    }
    const QVariant ports = properties.value(QStringLiteral("Ports"));
    if (!ports.canConvert<QDBusArgument>()) {
        return;
    }
    const auto list = ports.value<QDBusArgument>();
    if (list.currentSignature() != QLatin1String("a(su)")) {
        return;
    }
    list.beginArray();
    while (!list.atEnd()) {
        QString name;
        uint type = 0;
        list.beginStructure();
        list >> name >> type;
        list.endStructure();
        hold.ports.push_back(name.toStdString());
    }
    list.endArray();
}

}  // namespace

bool ModemManagerHold::holds(const std::string& realPath) const {
    const std::string dev = "/dev/";
    if (realPath.compare(0, dev.size(), dev) != 0) {
        return false;
    }
    const std::string name = realPath.substr(dev.size());
    if (std::find(ports.begin(), ports.end(), name) != ports.end()) {
        return true;
    }
    // The USB device the tty belongs to, which ModemManager names instead of
    // a port it has not claimed yet.
    const std::string base = name.substr(name.rfind('/') + 1);
    const QString sys =
        QFileInfo(QString::fromStdString("/sys/class/tty/" + base + "/device")).canonicalFilePath();
    if (sys.isEmpty()) {
        return false;
    }
    const std::string own = sys.toStdString();
    return std::any_of(devices.begin(), devices.end(), [&own](const std::string& device) {
        return own == device || own.compare(0, device.size() + 1, device + "/") == 0;
    });
}

ModemManagerHold askModemManager() {
    ModemManagerHold hold;
    if (!systemBusRuns()) {
        return hold;
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(kService).value()) {
        return hold;
    }
    auto call = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/freedesktop/ModemManager1"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        !reply.arguments().first().canConvert<QDBusArgument>()) {
        return hold;
    }
    const auto objects = reply.arguments().first().value<QDBusArgument>();
    if (objects.currentSignature() != QLatin1String("a{oa{sa{sv}}}")) {
        return hold;
    }
    objects.beginMap();
    while (!objects.atEnd()) {
        QDBusObjectPath object;
        objects.beginMapEntry();
        objects >> object;
        objects.beginMap();
        while (!objects.atEnd()) {
            QString interface;
            QVariantMap properties;
            objects.beginMapEntry();
            objects >> interface >> properties;
            objects.endMapEntry();
            if (interface == kModem) {
                readModem(properties, hold);
            }
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    return hold;
}

}  // namespace net
