#include "common/host_port.h"

#include <gtest/gtest.h>

TEST(HostPort, ReadsHostAndOptionalPort) {
    struct Case {
        const char* text;
        std::optional<HostPort> expected;
    };
    const Case cases[] = {
        {"mail.example.com", HostPort{"mail.example.com", 25}},
        {"  mail.example.com  ", HostPort{"mail.example.com", 25}},
        {"127.0.0.1:2525", HostPort{"127.0.0.1", 2525}},
        {"[::1]:587", HostPort{"::1", 587}},
        {"[::1]", HostPort{"::1", 25}},
        {"host:65535", HostPort{"host", 65535}},
        {"", std::nullopt},
        {":25", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:25x", std::nullopt},
        {"host:25:26", std::nullopt},
        {"bad host", std::nullopt},
        {"host\r\nQUIT", std::nullopt},
        {"[::1", std::nullopt},
        {"[mail]:25", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseHostPort(c.text, 25), c.expected) << c.text;
    }
    EXPECT_EQ(parseHostPort(std::string("ho\0st", 5), 25), std::nullopt);
}
