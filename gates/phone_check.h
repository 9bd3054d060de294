#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "gates/logic/phone_access.h"
#include "net/logic/byte_link.h"
#include "net/logic/time_limits.h"

namespace gates {

// What "Проверить" of "Настройка телефона" does, on the calling thread: asks
// the phone's /health without signing in, then makes a signed-in request
// over a second link. The Russian account: a line for each step that went
// through, or the failure that ended it.
std::string checkPhone(const PhoneAccess& access, net::ByteLink& healthLink,
                       net::ByteLink& signInLink, const net::HttpLimits& limits);

// The check on a thread of its own; done gets the account on that thread.
class PhoneCheck {
public:
    PhoneCheck(PhoneAccess access, net::LinkMaker links, net::HttpLimits limits,
               std::function<void(std::string)> done);
    // Cuts the connections and waits for the thread.
    ~PhoneCheck();
    PhoneCheck(const PhoneCheck&) = delete;
    PhoneCheck& operator=(const PhoneCheck&) = delete;

    // Any thread: the step in progress fails at once.
    void abort();

private:
    std::shared_ptr<net::ByteLink> health_;
    std::shared_ptr<net::ByteLink> signIn_;
    std::thread thread_;
};

}  // namespace gates
