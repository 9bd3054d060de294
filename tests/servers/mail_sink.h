#pragma once

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

// A real SMTP server (Debian's aiosmtpd) on a free loopback port, started
// for one test and stopped with it. It keeps what it received, with the
// dot-stuffing undone.
class MailSink {
public:
    struct Mail {
        std::string from;
        std::vector<std::string> recipients;
        std::string content;  // the message as the server holds it
        int session = 0;      // the client's port: mails of one connection share it
        // What Python's email parser reads of it, in UTF-8.
        struct {
            std::string subject;
            std::string text;
            std::string date;
            bool dateHasOffset = false;
            std::string messageId;
            std::vector<std::string> defects;
        } read;
    };

    // options as mail_sink.py takes them after the folder: "--starttls", ...
    explicit MailSink(const QStringList& options = {});
    ~MailSink();
    MailSink(const MailSink&) = delete;
    MailSink& operator=(const MailSink&) = delete;

    bool running() const { return port_ != 0; }
    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    // Everything received so far, in order.
    std::vector<Mail> mails() const;

private:
    TempFolder folder_;
    QProcess process_;
    std::uint16_t port_ = 0;
};
