#include "gates/logic/smtp_access.h"

#include <gtest/gtest.h>

using net::SmtpLogin;
using smtp::Security;

TEST(SmtpAccess, PortComesFromTheHostThenTheSettingThenTheSecurity) {
    struct Case {
        const char* host;
        Security security;
        const char* port;
        std::optional<HostPort> server;
    };
    const Case cases[] = {
        {"mx", Security::None, "", HostPort{"mx", 25}},
        {"mx", Security::StartTls, "", HostPort{"mx", 587}},
        {"mx", Security::Tls, " ", HostPort{"mx", 465}},
        {"mx", Security::Tls, "2465", HostPort{"mx", 2465}},
        {"mx:2525", Security::Tls, "2465", HostPort{"mx", 2525}},
        {"[::1]", Security::StartTls, "", HostPort{"::1", 587}},
        {"mx", Security::None, "smtp", std::nullopt},
        {"mx", Security::None, "70000", std::nullopt},
        {"", Security::None, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SmtpLogin access;
        access.security = c.security;
        access.port = c.port;
        EXPECT_EQ(gates::smtpServer(c.host, access), c.server) << c.host << " " << c.port;
    }
}

TEST(SmtpAccess, RefusesABadPortAndAPasswordInTheClear) {
    SmtpLogin access;
    EXPECT_FALSE(gates::accessRefusal(access));
    access.port = "0";
    EXPECT_TRUE(gates::accessRefusal(access));
    access.port = "587";
    access.user = "me";
    EXPECT_TRUE(gates::accessRefusal(access));
    access.security = Security::StartTls;
    EXPECT_FALSE(gates::accessRefusal(access));
}
