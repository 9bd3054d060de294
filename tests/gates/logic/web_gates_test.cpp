#include "gates/logic/web_gates.h"

#include <gtest/gtest.h>

#include <atomic>

#include "common/cp1251.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/phone_settings.h"
#include "gates/logic/web_gate.h"
#include "support/answering_links.h"
#include "support/fake_link.h"
#include "support/recording_context.h"

namespace {

// Characters "a".."z" over and over, so that a part shows where it was cut.
std::string letters(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += static_cast<char>('a' + i % 26);
    }
    return s;
}

std::unique_ptr<gates::Gate> gate(int index, bool numbered, std::string host = "gw.test") {
    Settings settings;
    settings.Numeric = numbered;
    settings.KyivstarHost = settings.OrbisHost = std::move(host);
    return gates::makeGate(*gates::rowAt(gates::gateTable(), index), settings);
}

gates::Outgoing message(std::string number, bool cyrillic, std::string text) {
    return {std::move(number), "", "", std::move(text), cyrillic};
}

struct Sent {
    std::vector<std::string> events;
    std::vector<std::string> bodies;
};

Sent send(gates::Gate& gate, const gates::Outgoing& o,
          std::vector<std::string> answers = {AnsweringLinks::status(200)}) {
    AnsweringLinks links(std::move(answers));
    RecordingContext context(links.maker());
    auto events = context.run(gate, o);
    return {events, links.bodies()};
}

using Bodies = std::vector<std::string>;

TEST(WebGates, BodiesOfBothGatesInPostingOrder) {
    const std::string t150 = letters(150), t151 = letters(151), t67 = letters(67);
    const std::string t128 = letters(128), t129 = letters(129);
    const std::string t125 = letters(125), t248 = letters(248);
    struct Case {
        const char* name;
        int gate;
        bool numbered;
        gates::Outgoing message;
        Bodies bodies;
    };
    const Case cases[] = {
        {"gate 1, empty text",
         1,
         false,
         message("050", false, ""),
         {"to_addr=050&dcs=0&new_body=&len=160"}},
        {"gate 1, empty text numbered",
         1,
         true,
         message("050", false, ""),
         {"to_addr=050&dcs=0&new_body=(1)&len=160"}},
        {"gate 1, exactly one part",
         1,
         false,
         message("050", false, t150),
         {"to_addr=050&dcs=0&new_body=" + t150 + "&len=10"}},
        {"gate 1, one character more: the last part first",
         1,
         false,
         message("050", false, t151),
         {"to_addr=050&dcs=0&new_body=u&len=159",
          "to_addr=050&dcs=0&new_body=" + t150 + "&len=10"}},
        {"gate 1, Cyrillic choice and numbering, 67 characters",
         1,
         true,
         message("050", true, t67),
         {"to_addr=050&dcs=1&new_body=(2)o&len=159",
          "to_addr=050&dcs=1&new_body=(1)" + t67.substr(0, 66) + "&len=94"}},
        {"gate 1, a line break counts two",
         1,
         false,
         message("050", false, "ab\r\ncd"),
         {"to_addr=050&dcs=0&new_body=ab%0D%0Acd&len=154"}},
        {"gate 1, a leading plus in the number stays",
         1,
         false,
         message("+38050", false, "Hi"),
         {"to_addr=+38050&dcs=0&new_body=Hi&len=158"}},
        {"gate 1, a number cannot add a field",
         1,
         false,
         message("050&len=1", false, "Hi"),
         {"to_addr=050%26len%3D1&dcs=0&new_body=Hi&len=158"}},
        {"gate 2, a number cannot add a field",
         2,
         false,
         message("0 5&mes=x", false, "Hi"),
         {"num=0+5%26mes%3Dx&kolvo=158&mes=Hi"}},
        {"gate 2, empty text", 2, false, message("050", false, ""), {"num=050&kolvo=160&mes="}},
        {"gate 2, empty text numbered",
         2,
         true,
         message("050", false, ""),
         {"num=050&kolvo=160&mes=(1)"}},
        {"gate 2, exactly one part",
         2,
         false,
         message("050", false, t128),
         {"num=050&kolvo=32&mes=" + t128}},
        {"gate 2, one character more",
         2,
         false,
         message("050", false, t129),
         {"num=050&kolvo=159&mes=y", "num=050&kolvo=32&mes=" + t128}},
        {"gate 2, numbering, 125 characters",
         2,
         true,
         message("050", false, t125),
         {"num=050&kolvo=159&mes=(2)u", "num=050&kolvo=36&mes=(1)" + t125.substr(0, 124)}},
        {"gate 2, numbering, 248 characters",
         2,
         true,
         message("050", false, t248),
         {"num=050&kolvo=36&mes=(2)" + t248.substr(124),
          "num=050&kolvo=36&mes=(1)" + t248.substr(0, 124)}},
        {"gate 2 ignores the Cyrillic choice",
         2,
         false,
         message("050", true, "Привет"),
         {"num=050&kolvo=154&mes=%CF%F0%E8%E2%E5%F2"}},
        {"gate 2, what the code page lacks goes as a question mark",
         2,
         false,
         message("050", false, "café Ω😀"),
         {"num=050&kolvo=153&mes=caf%3F+%3F%3F"}},
        {"gate 2, a line break in the text",
         2,
         false,
         message("050", false, "a\r\nb"),
         {"num=050&kolvo=156&mes=a%0D%0Ab"}},
    };
    for (const auto& c : cases) {
        auto g = gate(c.gate, c.numbered);
        EXPECT_EQ(send(*g, c.message).bodies, c.bodies) << c.name;
    }
}

TEST(WebGates, CountsByGateAndChoice) {
    struct Case {
        int gate;
        bool numbered;
        bool cyrillic;
        std::size_t length;
        int messages;
    };
    const Case cases[] = {
        {2, false, false, 128, 1}, {2, false, false, 129, 2}, {2, false, false, 257, 3},
        {2, true, false, 124, 1},  {2, true, false, 125, 2},  {2, false, true, 128, 1},
        {1, false, false, 150, 1}, {1, true, false, 147, 2},  {1, false, true, 71, 2},
        {1, true, true, 66, 1},    {1, true, true, 67, 2},    {2, false, false, 0, 1},
    };
    for (const auto& c : cases) {
        auto counts =
            gate(c.gate, c.numbered)->count(message("0", c.cyrillic, std::string(c.length, 'x')));
        EXPECT_EQ(counts.messages, c.messages) << c.gate << " " << c.length;
        EXPECT_EQ(counts.characters, static_cast<int>(c.length));
    }
    // Line breaks are not characters, but they go out and take room.
    std::string text;
    for (int line = 0; line < 8; ++line) {
        text += letters(18) + "\r\n";
    }
    text += letters(2);
    auto counts = gate(1, false)->count(message("0", false, text));
    EXPECT_EQ(counts.characters, 146);
    EXPECT_EQ(counts.messages, 2);
}

TEST(WebGates, AFailedPostEndsTheSendWithTheServersStatusLine) {
    struct Case {
        const char* name;
        std::string proxy;
        int status;
        std::string failure;
    };
    const std::string said = "\nответ сервера: HTTP/1.0 ";
    const Case cases[] = {
        {"the gateway's error", "", 500, gates::kWebSendFailure + said + "500 X"},
        {"a 407 straight from the gateway", "", 407, gates::kWebSendFailure + said + "407 X"},
        {"the proxy wants a sign-in", "proxy.test:3128", 407,
         gates::kWebSendFailure + std::string("\n") + gates::kProxyRefusedSignIn + said + "407 X"},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.OrbisHost = "gw.test";
        settings.Proxy = c.proxy;
        auto g = gates::makeGate(*gates::rowAt(gates::gateTable(), 2), settings);
        auto sent = send(*g, message("050", false, letters(300)),
                         {AnsweringLinks::status(200), AnsweringLinks::status(c.status)});
        EXPECT_EQ(sent.events,
                  (std::vector<std::string>{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                            "failed: " + c.failure, "finished"}))
            << c.name;
        EXPECT_EQ(sent.bodies.size(), 2u) << c.name;
    }
}

TEST(WebGates, HostsThatBreakTheRequestAreRefused) {
    EXPECT_TRUE(gate(1, false, "gw\r\nX: y")->refusal(message("0", false, "x")));
    EXPECT_FALSE(gate(1, false)->refusal(message("0", false, "x")));
}

}  // namespace

namespace {

// Stop asked while the connection was being made: it connects all the same.
class StopWhileConnecting final : public FakeLink {
public:
    StopWhileConnecting(std::atomic<bool>& stop, std::string& written)
        : stop_(stop), written_(written) {}
    bool connectTo(const std::string&, std::uint16_t, Duration) override {
        stop_ = true;
        return true;
    }
    bool writeAll(std::string_view bytes, Duration) override {
        written_ += bytes;
        return true;
    }
    bool readSome(std::string&, Duration) override { return fail(net::NetError::Closed); }
    void abort() override {}

private:
    std::atomic<bool>& stop_;
    std::string& written_;
};

}  // namespace

TEST(WebGates, AStopWhileConnectingSendsNothingThroughAnyHttpGate) {
    for (TGate each : {TGate::gtKyivstar, TGate::gtOrbis, TGate::gtPhone}) {
        SCOPED_TRACE(static_cast<int>(each));
        Settings settings;
        settings.KyivstarHost = settings.OrbisHost = "gw.test";
        setOwnText(settings, gates::phone_settings::kUrl, "http://phone.test:8080");
        setOwnText(settings, gates::phone_settings::kPass, "secret");
        auto g =
            gates::makeGate(*gates::rowAt(gates::gateTable(), static_cast<int>(each)), settings);
        std::string written;
        RecordingContext* running = nullptr;
        RecordingContext context(
            [&] { return std::make_shared<StopWhileConnecting>(running->stop, written); });
        running = &context;
        auto events = context.run(*g, message("0501234567", false, letters(300)));
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(events.begin() + 2, events.end()),
                  std::vector<std::string>{"finished"});
        EXPECT_EQ(written, "");
    }
}
