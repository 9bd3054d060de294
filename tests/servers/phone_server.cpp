#include "servers/phone_server.h"

#include <fstream>
#include <sstream>

PhoneServer::PhoneServer(const QStringList& options) {
    process_.setProgram(QStringLiteral("/usr/bin/python3"));
    process_.setArguments(
        QStringList{QStringLiteral(PARLINO_SOURCE_DIR "/tests/servers/phone_server.py"),
                    QString::fromStdString(folder_.path().string())} +
        options);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(10000)) {
        return;
    }
    QByteArray line;
    while (!line.contains('\n') && process_.waitForReadyRead(10000)) {
        line += process_.readAll();
    }
    bool ok = false;
    port_ = static_cast<std::uint16_t>(line.trimmed().toUInt(&ok));
    if (!ok) {
        port_ = 0;
    }
}

PhoneServer::~PhoneServer() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

std::vector<std::string> PhoneServer::requests() const {
    std::vector<std::string> out;
    for (int n = 1;; ++n) {
        std::ifstream in(folder_.path() / (std::to_string(n) + ".req"), std::ios::binary);
        if (!in) {
            return out;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out.push_back(bytes.str());
    }
}
