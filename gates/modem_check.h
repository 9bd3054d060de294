#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "gates/logic/modem_session.h"
#include "net/logic/serial_link.h"

namespace gates {

// What "Проверить" of "Настройка модема" does, on the calling thread: opens
// the port and asks the modem who it is, whether its SIM is open (never
// giving the PIN: a check must not spend a try), its registration and its
// signal. The Russian account: a line for each answer, or the failure that
// ended it.
std::string checkModem(const modem::Access& access, net::SerialLink& link);

// The check on a thread of its own; done gets the account on that thread.
class ModemCheck {
public:
    ModemCheck(modem::Access access, net::SerialMaker ports, std::function<void(std::string)> done);
    // Cuts the port and waits for the thread.
    ~ModemCheck();
    ModemCheck(const ModemCheck&) = delete;
    ModemCheck& operator=(const ModemCheck&) = delete;

    // Any thread: the step in progress fails at once.
    void abort();

private:
    std::shared_ptr<net::SerialLink> link_;
    std::thread thread_;
};

}  // namespace gates
