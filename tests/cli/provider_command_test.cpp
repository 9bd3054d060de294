/*
 * Runs parlino-send with settings that choose a message provider and judges it by its exit status
 * and both outputs. viaProvider builds the settings, and each test stores them through the fixture
 * before a run, because the command is a separate process that reads them from its home. The token
 * is sealed by the same SendCommand that runs, so the key that opens it lies in that home too.
 */
#include <gtest/gtest.h>

#include "cli/send_command_fixture.h"
#include "common/file_io.h"
#include "gates/logic/provider_request.h"
#include "net/logic/base64.h"

namespace {

// The server may be empty: the twilio, vonage and smsru rows run without one, while for kannel an
// empty one is the missing value a later test asks about.
RegKey viaProvider(const std::string& provider, const std::string& server,
                   const RegKey::Value& token) {
    RegKey key;
    key.set("Gate", std::uint32_t{4});
    key.set("ProviderName", provider);
    key.set("ProviderServer", server);
    key.set("ProviderAccount", "AC1");
    key.set("ProviderToken", token);
    key.set("ProviderSender", "Shop");
    return key;
}

// The dry run shows each provider's request as it would go, its token in
// none of the forms a request writes it, and goes through.
TEST(ProviderCommand, TheDryRunShowsEachProvidersRequestWithItsTokenMasked) {
    // The characters &, = and the space change when a query is encoded, so the token's written
    // form differs from its plain one and masking the plain text alone would not be enough.
    const std::string token = "t&k=n s3cret";
    struct Case {
        const char* provider;
        const char* server;
        std::string requestLine;
    };
    // The kannel row keeps the number's plus sign as %2B, while the smsru row expects the number
    // without it.
    const Case cases[] = {
        {"kannel", "http://127.0.0.1:13013",
         "GET /cgi-bin/sendsms?username=AC1&password=***&to=%2B380501234567&from=Shop&"},
        {"twilio", "", "POST /2010-04-01/Accounts/AC1/Messages.json HTTP/1.1"},
        {"vonage", "", "POST /sms/json HTTP/1.1"},
        {"smsru", "", "GET /sms/send?to=380501234567&msg=hi&from=Shop&api_id=***&json=1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider);
        SendCommand command;
        command.store(viaProvider(c.provider, c.server, RegKey::Binary{command.sealed(token)}));
        auto dry = command.run({"--dry-run", "--text", "hi", "+380501234567"});
        ASSERT_EQ(dry.status, 0) << dry.err << dry.out;
        EXPECT_NE(dry.out.find(c.requestLine), std::string::npos) << dry.out;
        EXPECT_EQ(dry.out.find("ошибка"), std::string::npos) << dry.out;
        for (const auto& form : gates::writtenForms(token)) {
            EXPECT_EQ(dry.out.find(form), std::string::npos) << form << "\n" << dry.out;
        }
        // Basic credentials encode the account and the token together, so a search for the token's
        // own forms would not find them.
        EXPECT_EQ(dry.out.find(net::basicCredentials("AC1", token)), std::string::npos);
    }
}

// --provider picks another description for the run; one that is none is refused.
TEST(ProviderCommand, TheProviderOptionChoosesTheDescriptionForTheRun) {
    SendCommand command;
    command.store(
        viaProvider("kannel", "http://127.0.0.1:13013", RegKey::Binary{command.sealed("k")}));
    // The settings still say kannel and its local address; the output must name the other
    // provider's host all the same.
    auto other = command.run(
        {"--dry-run", "--gate", "provider", "--provider", "vonage", "--text", "hi", "+1555"});
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(other.out.find("rest.nexmo.com"), std::string::npos) << other.out;

    auto none = command.run({"--dry-run", "--provider", "nobody", "--text", "hi", "+1555"});
    EXPECT_EQ(none.status, 2) << none.out;
    EXPECT_NE(none.err.find("Нет описания провайдера «nobody»"), std::string::npos) << none.err;
}

// A missing value is named by its caption in the run's language: a shipped
// description's translated, a user's own as written.
TEST(ProviderCommand, TheMissingValuesCaptionSpeaksTheLanguage) {
    SendCommand command;
    std::filesystem::create_directories(command.dataFile("providers"));
    std::string error;
    // The file's name without its extension is what the settings use to pick this description.
    ASSERT_TRUE(fileio::writeFileAtomically(command.dataFile("providers/mine.json"), R"({
        "title": "Mine", "source": "s", "plainHttp": true,
        "fields": {"server": {"caption": "Адрес моего шлюза"}, "token": {"caption": "Ключ"}},
        "method": "GET", "url": "{server}/send", "query": {"to": "{to}", "text": "{text}"},
        "success": {"status": [200]}})",
                                            &error))
        << error;
    const struct {
        const char* provider;
        const char* said;
    } cases[] = {
        {"kannel", "No value for “Server address” is given"},
        {"mine", "No value for “Адрес моего шлюза” is given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider);
        // The empty server is the missing value in both cases; the token is there, so it cannot be
        // the one complained about.
        RegKey key = viaProvider(c.provider, "", RegKey::Binary{command.sealed("k")});
        // 3 is English, set over the Russian that the fixture puts into the environment.
        key.set("Language", std::uint32_t{3});
        command.store(key);
        const auto run = command.run({"--text", "hi", "+380501234567"});
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

}  // namespace
