#pragma once

#include <QStringList>
#include <string>

#include "support/temp_folder.h"

// A throw-away certificate authority and server certificates, made once per
// test program by make_certificates.sh with Debian's openssl.
class TestCertificates {
public:
    static const TestCertificates& get();

    bool made() const { return made_; }
    // The authority's certificate: the file of trusted certificates.
    std::string caFile() const { return file("ca.pem"); }
    // Options for the mail sink serving the named certificate ("good",
    // "other", "expired") with STARTTLS or with TLS from the first byte.
    QStringList starttls(const std::string& name = "good") const {
        return serve("--starttls", name);
    }
    QStringList tls(const std::string& name = "good") const { return serve("--tls", name); }

private:
    TestCertificates();
    std::string file(const std::string& name) const { return (folder_.path() / name).string(); }
    QStringList serve(const char* option, const std::string& name) const;

    TempFolder folder_;
    bool made_ = false;
};
