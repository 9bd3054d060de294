#include "servers/test_certificates.h"

#include <QProcess>

const TestCertificates& TestCertificates::get() {
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() {
    QProcess make;
    make.setProcessChannelMode(QProcess::ForwardedChannels);
    make.start(QStringLiteral(PARLINO_SOURCE_DIR "/tests/servers/make_certificates.sh"),
               {QString::fromStdString(folder_.path().string())});
    made_ = make.waitForFinished(30000) && make.exitStatus() == QProcess::NormalExit &&
            make.exitCode() == 0;
}

QStringList TestCertificates::serve(const char* option, const std::string& name) const {
    return {QString::fromLatin1(option), QString::fromStdString(file(name + ".pem")),
            QString::fromStdString(file(name + ".key"))};
}
