/*
 * Runs a Python SMTP server as a child process and reads the received mails from the files it
 * leaves in a temporary folder. The constructor waits for the server to print its port, and that
 * port is also the sign that it is running. Each mail is a set of files sharing one number, which
 * mails() reads afresh on every call.
 */
#include "servers/mail_sink.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

MailSink::MailSink(const QStringList& options) {
    // Debian's own Python, where python3-aiosmtpd lives.
    process_.setProgram(QStringLiteral("/usr/bin/python3"));
    process_.setArguments(
        QStringList{QStringLiteral(PARLINO_SOURCE_DIR "/tests/servers/mail_sink.py"),
                    QString::fromStdString(folder_.path().string())} +
        options);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(10000)) {
        return;
    }
    QByteArray line;
    // Output may come in pieces, so it is gathered until a whole line is there. Ten seconds of
    // silence, or the end of the process, stops the wait, and text that is not a number leaves the
    // port at 0.
    while (!line.contains('\n') && process_.waitForReadyRead(10000)) {
        line += process_.readAll();
    }
    bool ok = false;
    port_ = static_cast<std::uint16_t>(line.trimmed().toUInt(&ok));
    if (!ok) {
        port_ = 0;
    }
}

MailSink::~MailSink() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

std::vector<MailSink::Mail> MailSink::mails() const {
    std::vector<Mail> out;
    for (int n = 1;; ++n) {
        auto eml = folder_.path() / (std::to_string(n) + ".eml");
        auto env = folder_.path() / (std::to_string(n) + ".env");
        // Numbers start at 1 without gaps: the first one that lacks either file ends the list.
        if (!std::filesystem::exists(eml) || !std::filesystem::exists(env)) {
            return out;
        }
        Mail mail;
        mail.content = slurp(eml);
        auto read = nlohmann::json::parse(slurp(folder_.path() / (std::to_string(n) + ".json")),
                                          nullptr, false);
        // Parsing is told not to throw, so a missing or broken .json leaves the session at 0 and
        // the read fields at their defaults.
        if (read.is_object()) {
            mail.session = read.value("session", 0);
            mail.read = {
                read.value("subject", ""),    read.value("text", ""),
                read.value("date", ""),       read.value("date_has_offset", false),
                read.value("message_id", ""), read.value("defects", std::vector<std::string>{})};
        }
        std::istringstream lines(slurp(env));
        // The first line is the sender, and every further line is one recipient.
        std::getline(lines, mail.from);
        for (std::string to; std::getline(lines, to);) {
            mail.recipients.push_back(to);
        }
        out.push_back(std::move(mail));
    }
}
