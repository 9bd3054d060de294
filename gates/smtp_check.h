#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "gates/logic/smtp_access.h"
#include "net/logic/byte_link.h"

namespace gates {

// What "Проверить" does, on the calling thread: connects, greets, signs in as
// the settings ask and says QUIT. The Russian account of what happened, a
// line for each step that went through or the failure that ended it.
std::string checkSmtp(const std::string& host, const net::SmtpLogin& login,
                      net::SmtpSession& session);

// The check on a thread of its own; done gets the account on that thread.
class SmtpCheck {
public:
    SmtpCheck(std::string host, net::SmtpLogin login, std::shared_ptr<net::ByteLink> link,
              net::SmtpTimeouts timeouts, std::string localHostName,
              std::function<void(std::string)> done);
    // Cuts the connection and waits for the thread.
    ~SmtpCheck();
    SmtpCheck(const SmtpCheck&) = delete;
    SmtpCheck& operator=(const SmtpCheck&) = delete;

    // Any thread: the step in progress fails at once.
    void abort() { link_->abort(); }

private:
    std::shared_ptr<net::ByteLink> link_;
    std::thread thread_;
};

}  // namespace gates
