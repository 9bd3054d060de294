/*
 * Runs a table of texts through parseHostPort and compares each result with the expected host and
 * port, or with nullopt where the text must be refused. The fallback port 25 is passed on every
 * call, so it appears in the accepted cases that name no port. A second test checks that hostInUrl
 * brackets an IPv6 address and leaves other hosts as they are.
 */
#include "common/host_port.h"

#include <gtest/gtest.h>

TEST(HostPort, ReadsHostAndOptionalPort) {
    struct Case {
        const char* text;
        std::optional<HostPort> expected;
    };
    // A written port must lie in 1 to 65535, so 65535 is accepted while 0 and 65536 are refused.
    // Brackets mark an IPv6 address and are dropped from the stored host: "[::1]:587" gives "::1"
    // and 587, but a bare "::1" is refused.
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
        {"10.0.0.1", HostPort{"10.0.0.1", 25}},
        {"[2001:db8::1]:8080", HostPort{"2001:db8::1", 8080}},
        {"[::ffff:192.0.2.1]", HostPort{"::ffff:192.0.2.1", 25}},
        {"[1:2:3:4:5:6:7:8]", HostPort{"1:2:3:4:5:6:7:8", 25}},
        {"smtp_relay.example.com.", HostPort{"smtp_relay.example.com.", 25}},
        // "почта.рф" in Windows-1251, and "ёжик.укр" with Ukrainian letters.
        {"\xef\xee\xf7\xf2\xe0.\xf0\xf4:2525", HostPort{"\xef\xee\xf7\xf2\xe0.\xf0\xf4", 2525}},
        {"\xb8\xe6\xb3\xea.\xf3\xea\xf0", HostPort{"\xb8\xe6\xb3\xea.\xf3\xea\xf0", 25}},
        {"127.0.0.1:99999", std::nullopt},
        {"256.0.0.1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"::1", std::nullopt},
        {"[::1]x", std::nullopt},
        {"[1::2::3]", std::nullopt},
        {"[1:2:3:4:5:6:7:8:9]", std::nullopt},
        {"[12345::1]", std::nullopt},
        {"[]", std::nullopt},
        {"sms gw/x y", std::nullopt},
        {"gw/cgi-bin", std::nullopt},
        {"user@gw", std::nullopt},
        {"gw?x", std::nullopt},
        {"a..b", std::nullopt},
        {".gw", std::nullopt},
        {"\xab\xbb", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseHostPort(c.text, 25), c.expected) << c.text;
    }
    // The length is passed because a plain literal would end at the NUL and only "ho" would be
    // tested.
    EXPECT_EQ(parseHostPort(std::string("ho\0st", 5), 25), std::nullopt);
}

TEST(HostPort, AnIpv6AddressIsBracketedInAUrl) {
    EXPECT_EQ(hostInUrl("::1"), "[::1]");
    EXPECT_EQ(hostInUrl("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(hostInUrl("gw.example"), "gw.example");
}
