#include "settings/logic/settings_io.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "platform/logic/reg_file_store.h"
#include "support/memory_key_holder.h"
#include "support/stored_values.h"
#include "support/temp_folder.h"

namespace {

using Binary = RegKey::Binary;

RegKey keyOf(std::vector<std::pair<std::string, RegKey::Value>> values) {
    RegKey key;
    for (auto& [name, value] : values) {
        key.set(name, std::move(value));
    }
    return key;
}

class RefusingHolder : public MasterKeyHolder {
public:
    std::optional<MasterKey> load() override { return std::nullopt; }
    bool store(const MasterKey&) override { return false; }
};

const std::string kPassword = cp1251::fromUtf8("s3cr3t-Пароль");

}  // namespace

struct StartCase {
    const char* name;
    RegKey key;
    // Expected main window part (nullopt: nothing read).
    std::optional<settings_io::MainPart> main;
    bool numeric = false;
    bool automatic = false;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(SettingsAtStart, ReadsWhatTheKeyHolds) {
    const StartCase& c = GetParam();
    auto main = settings_io::readMain(c.key);
    auto options = settings_io::readOptions(c.key);
    ASSERT_EQ(main.has_value(), c.main.has_value());
    ASSERT_EQ(options.has_value(), c.main.has_value());
    if (!c.main) {
        return;
    }
    EXPECT_EQ(main->LastPhone, c.main->LastPhone);
    EXPECT_EQ(main->Provide, c.main->Provide);
    EXPECT_EQ(main->Gate, c.main->Gate);
    EXPECT_EQ(main->Tray, c.main->Tray);
    EXPECT_EQ(main->LastS, c.main->LastS);
    EXPECT_EQ(options->Gate, c.main->Gate);
    EXPECT_EQ(options->Tray, c.main->Tray);
    EXPECT_EQ(options->Numeric, c.numeric);
    EXPECT_EQ(options->Automatic, c.automatic);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsAtStart,
    testing::Values(StartCase{"FirstRun", RegKey{}, std::nullopt},
                    StartCase{"ProxyWithoutMarker",
                              keyOf({{"Proxy", std::string("proxy")}, {"Gate", std::uint32_t{1}}}),
                              std::nullopt},
                    StartCase{"Full",
                              keyOf({{"LastPhone", std::string("0501234567")},
                                     {"Provide", std::string("UMC")},
                                     {"Gate", std::uint32_t{2}},
                                     {"LastS", std::string("s")},
                                     {"Tray", std::uint32_t{1}},
                                     {"Numeric", std::uint32_t{1}},
                                     {"Automatic", std::uint32_t{1}}}),
                              settings_io::MainPart{"0501234567", "UMC", TGate::gtOrbis, true, "s"},
                              true, true},
                    StartCase{"GateSevenNotTaken",
                              keyOf({{"LastPhone", std::string("1")}, {"Gate", std::uint32_t{7}}}),
                              settings_io::MainPart{"1", "", std::nullopt, false, std::nullopt}},
                    StartCase{"BooleanOfTwoIsTrue",
                              keyOf({{"LastPhone", std::string("1")},
                                     {"Tray", std::uint32_t{2}},
                                     {"Numeric", std::uint32_t{0xffffffff}},
                                     {"Automatic", std::uint32_t{0}}}),
                              settings_io::MainPart{"1", "", std::nullopt, true, std::nullopt},
                              true, false},
                    StartCase{"GateAndTrayMissing", keyOf({{"LastPhone", std::string("")}}),
                              settings_io::MainPart{"", "", std::nullopt, false, std::nullopt}},
                    StartCase{"WrongTypesReadAsDefaults",
                              keyOf({{"lastphone", std::uint32_t{5}},
                                     {"Gate", std::string("1")},
                                     {"Tray", std::string("1")},
                                     {"Numeric", Binary{"\x01"}},
                                     {"LastS", std::uint32_t{3}}}),
                              settings_io::MainPart{"", "", std::nullopt, false, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsOptions, ReadTheOwnAddressUnderAnyLetterCase) {
    auto options = settings_io::readOptions(
        keyOf({{"LASTPHONE", std::string("1")}, {"email", std::string("me@example.com")}}));
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Email, "me@example.com");
}

// A key of a run before the journal keeps it, for always; a stored choice stands.
TEST(SettingsOptions, TheJournalIsOnAndKeptForAlwaysUnlessStoredOtherwise) {
    auto earlier = settings_io::readOptions(keyOf({{"LastPhone", std::string("1")}}));
    ASSERT_TRUE(earlier);
    EXPECT_TRUE(earlier->Journal);
    EXPECT_EQ(earlier->JournalDays, 0u);
    auto chosen = settings_io::readOptions(keyOf({{"LastPhone", std::string("1")},
                                                  {"Journal", std::uint32_t{0}},
                                                  {"JournalDays", std::uint32_t{90}}}));
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->Journal);
    EXPECT_EQ(chosen->JournalDays, 90u);
}

struct ProxyCase {
    const char* name;
    RegKey key;
    std::optional<settings_io::ProxyPart> expected;
};

void PrintTo(const ProxyCase& c, std::ostream* os) {
    *os << c.name;
}

class ProxyAtStart : public testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyAtStart, ReadsWhatTheKeyHolds) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    auto part = settings_io::readProxy(GetParam().key, passwords);
    ASSERT_EQ(part.has_value(), GetParam().expected.has_value());
    if (part) {
        EXPECT_EQ(part->Proxy, GetParam().expected->Proxy);
        EXPECT_EQ(part->Port, GetParam().expected->Port);
        EXPECT_EQ(part->User, GetParam().expected->User);
        EXPECT_EQ(part->Pass, GetParam().expected->Pass);
        EXPECT_EQ(part->KeptPass, GetParam().expected->KeptPass);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ProxyAtStart,
    testing::Values(
        ProxyCase{"NoProxy",
                  keyOf({{"LastPhone", std::string("1")}, {"Port", std::string("8080")}}),
                  std::nullopt},
        ProxyCase{"EmptyProxyReadsTheOthers",
                  keyOf({{"Proxy", std::string("")},
                         {"Port", std::string("8080")},
                         {"User", std::string("me")},
                         {"Pass", std::string("old")}}),
                  settings_io::ProxyPart{"", "8080", "me", "old", std::nullopt}},
        ProxyCase{"PlainPasswordAsIs", keyOf({{"Proxy", std::string("p")}, {"Pass", kPassword}}),
                  settings_io::ProxyPart{"p", "", "", kPassword, std::nullopt}},
        ProxyCase{"BlobThatDoesNotOpen",
                  keyOf({{"Proxy", std::string("p")}, {"Pass", Binary{std::string(60, 'x')}}}),
                  settings_io::ProxyPart{"p", "", "", "", std::string(60, 'x')}},
        ProxyCase{"EmptyBlob", keyOf({{"Proxy", std::string("p")}, {"Pass", Binary{}}}),
                  settings_io::ProxyPart{"p", "", "", "", std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsAtClose, WritesAllValuesInOrderWithThePasswordSealed) {
    Settings s;
    s.Gate = TGate::gtKyivstar;
    s.LastPhone = "0501234567";
    s.Provide = "UMC";
    s.Email = "me@example.com";
    s.SMTP = "smtp:2525";
    s.Tray = true;
    s.Automatic = true;
    s.Proxy = "proxy";
    s.Port = "3128";
    s.User = "me";
    s.Pass = kPassword;
    s.LastS = "";
    s.KyivstarHost = "k";
    s.OrbisHost = "o";
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    RegKey key;
    settings_io::write(key, s, passwords);

    EXPECT_EQ(valueNames(key), kStoredValueNames);
    EXPECT_EQ(key.dword("Gate"), 1u);
    EXPECT_EQ(key.string("LastS"), "");
    EXPECT_EQ(key.dword("Tray"), 1u);
    EXPECT_EQ(key.dword("Numeric"), 0u);
    EXPECT_EQ(key.dword("Automatic"), 1u);
    auto blob = key.binary("Pass");
    ASSERT_TRUE(blob);
    EXPECT_EQ(passwords.unprotect(*blob), kPassword);

    s.Pass.clear();
    settings_io::write(key, s, passwords);
    EXPECT_EQ(key.binary("Pass"), "");
}

TEST(SettingsAtClose, WhatWasReadIsWrittenBackInItsSoundForm) {
    RegKey key = keyOf({{"LastPhone", std::string("1")},
                        {"Gate", std::uint32_t{7}},
                        {"Tray", std::uint32_t{2}},
                        {"Proxy", std::string("p")},
                        {"Pass", std::string("old")}});
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    auto main = settings_io::readMain(key);
    auto proxy = settings_io::readProxy(key, passwords);
    ASSERT_TRUE(main && proxy);
    Settings s;
    s.Gate = main->Gate.value_or(s.Gate);
    s.Tray = main->Tray;
    s.Proxy = proxy->Proxy;
    s.Pass = proxy->Pass;
    settings_io::write(key, s, passwords);
    EXPECT_EQ(key.dword("Gate"), 0u);
    EXPECT_EQ(key.dword("Tray"), 1u);
    EXPECT_FALSE(key.string("Pass"));
    EXPECT_EQ(passwords.unprotect(key.binary("Pass").value()), "old");
}

TEST(SettingsAtClose, AnEmptyGatewayHostReadsAsTheDefault) {
    RegKey key = keyOf({{"KyivstarHost", std::string("")}, {"OrbisHost", std::string("o:8080")}});
    EXPECT_EQ(settings_io::readKyivstarHost(key), defaults::kKyivstarHost);
    EXPECT_EQ(settings_io::readOrbisHost(key), "o:8080");
    EXPECT_EQ(settings_io::readOrbisHost(RegKey{}), defaults::kOrbisHost);
}

class SettingsFile : public testing::TestWithParam<bool> {};

TEST_P(SettingsFile, NeverHoldsTheClearPassword) {
    bool keyCanBeKept = GetParam();
    TempFolder folder;
    RegFileStore store(folder.path() / "Parlino" / "settings.reg");
    MemoryKeyHolder memory;
    RefusingHolder refusing;
    MasterKeyHolder& keys = keyCanBeKept ? static_cast<MasterKeyHolder&>(memory) : refusing;
    PasswordProtection passwords(keys);
    Settings s;
    s.LastPhone = "1";
    s.Proxy = "proxy";
    s.User = "s3cr3t";  // not a secret: shows that the search works
    s.Pass = kPassword;
    s.SmtpPass = kPassword;
    RegKey key = store.open();
    EXPECT_EQ(settings_io::write(key, s, passwords),
              keyCanBeKept ? std::string()
                           : std::string(settings_io::kPassNotSaved) + "\n" +
                                 settings_io::kSmtpPassNotSaved);
    ASSERT_TRUE(store.close(key));

    auto bytes = fileio::readFile(store.file()).value();
    EXPECT_NE(bytes.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(bytes.find(kPassword), std::string::npos);
    EXPECT_EQ(bytes.find("s3cr3t-Пароль"), std::string::npos);
    EXPECT_EQ(bytes.find(cp1251::fromUtf8("Пароль")), std::string::npos);

    auto proxy = settings_io::readProxy(store.open(), passwords);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->Pass, keyCanBeKept ? kPassword : "");
    auto smtp = settings_io::readSmtp(store.open(), passwords);
    ASSERT_TRUE(smtp);
    EXPECT_EQ(smtp->SmtpPass, keyCanBeKept ? kPassword : "");
}

INSTANTIATE_TEST_SUITE_P(KeyKeptOrNot, SettingsFile, testing::Bool());

// The desktop's secret service locked, or the settings copied from another
// account: the run cannot reach the key that sealed the stored password.
TEST(SettingsAtClose, AStoredPasswordThatCannotBeOpenedIsKeptUntilANewOneIsConfirmed) {
    MemoryKeyHolder earlierKeys;
    PasswordProtection earlier(earlierKeys);
    const std::string sealed = earlier.protect(kPassword).value();
    const std::string sealedSmtp = earlier.protect("smtp").value();
    const RegKey stored = keyOf({{"LastPhone", std::string("1")},
                                 {"Proxy", std::string("p")},
                                 {"Pass", Binary{sealed}},
                                 {"SmtpSecurity", std::uint32_t{1}},
                                 {"SmtpPass", Binary{sealedSmtp}}});

    RefusingHolder unreachable;
    PasswordProtection passwords(unreachable);
    auto proxy = settings_io::readProxy(stored, passwords);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->Pass, "");
    auto smtp = settings_io::readSmtp(stored, passwords);
    ASSERT_TRUE(smtp);
    EXPECT_EQ(smtp->SmtpPass, "");
    Settings s;
    s.Proxy = proxy->Proxy;
    s.KeptPass = proxy->KeptPass;
    s.KeptSmtpPass = smtp->KeptSmtpPass;
    RegKey key = stored;
    EXPECT_EQ(settings_io::write(key, s, passwords), "");
    EXPECT_EQ(key.binary("Pass"), sealed);
    EXPECT_EQ(key.binary("SmtpPass"), sealedSmtp);

    // A new password, confirmed in a run that can keep a key.
    MemoryKeyHolder newKeys;
    PasswordProtection renewed(newKeys);
    s.KeptPass.reset();
    s.Pass = "new";
    EXPECT_EQ(settings_io::write(key, s, renewed), "");
    auto next = settings_io::readProxy(key, renewed);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Pass, "new");
    EXPECT_FALSE(next->KeptPass);
    // Each password is kept on its own: the SMTP one still waits for its new one.
    EXPECT_EQ(key.binary("SmtpPass"), sealedSmtp);
}

TEST(SettingsSmtp, ReadBackAsWrittenAfterTheOtherValues) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Settings s;
    s.SmtpSecurity = smtp::Security::Tls;
    s.SmtpPort = "2465";
    s.SmtpUser = cp1251::fromUtf8("иван@почта.укр");
    s.SmtpPass = kPassword;
    s.SmtpCaFile = "/home/ivan/ca.pem";
    RegKey key;
    EXPECT_EQ(settings_io::write(key, s, passwords), "");
    EXPECT_EQ(key.dword("SmtpSecurity"), 2u);
    ASSERT_TRUE(key.binary("SmtpPass"));
    EXPECT_EQ(key.binary("SmtpPass")->find(kPassword), std::string::npos);
    auto part = settings_io::readSmtp(key, passwords);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->SmtpSecurity, smtp::Security::Tls);
    EXPECT_EQ(part->SmtpPort, "2465");
    EXPECT_EQ(part->SmtpUser, s.SmtpUser);
    EXPECT_EQ(part->SmtpPass, kPassword);
    EXPECT_EQ(part->SmtpCaFile, s.SmtpCaFile);

    EXPECT_FALSE(settings_io::readSmtp(RegKey{}, passwords));
    RegKey odd = keyOf({{"SmtpSecurity", std::uint32_t{9}}});
    EXPECT_EQ(settings_io::readSmtp(odd, passwords)->SmtpSecurity, smtp::Security::None);
}

TEST(SettingsPhone, ReadBackAsWrittenWithThePasswordSealedAndKeptWhenItCannotBeOpened) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Settings s;
    EXPECT_EQ(s.PhoneUser, "sms");
    s.Gate = TGate::gtPhone;
    s.PhoneUrl = "https://192.168.1.2:8443";
    s.PhoneUser = cp1251::fromUtf8("иван");
    s.PhonePass = kPassword;
    s.PhoneCaFile = "/home/ivan/phone.pem";
    RegKey key;
    EXPECT_EQ(settings_io::write(key, s, passwords), "");
    EXPECT_EQ(key.dword("Gate"), 3u);
    ASSERT_TRUE(key.binary("PhonePass"));
    EXPECT_EQ(key.binary("PhonePass")->find(kPassword), std::string::npos);
    auto part = settings_io::readPhone(key, passwords);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->PhoneUrl, s.PhoneUrl);
    EXPECT_EQ(part->PhoneUser, s.PhoneUser);
    EXPECT_EQ(part->PhonePass, kPassword);
    EXPECT_FALSE(part->KeptPhonePass);
    EXPECT_EQ(part->PhoneCaFile, s.PhoneCaFile);
    EXPECT_EQ(
        settings_io::readMain(keyOf({{"LastPhone", std::string("1")}, {"Gate", std::uint32_t{3}}}))
            ->Gate,
        TGate::gtPhone);

    // Another run, whose key cannot open it, keeps the sealed blob as it was.
    MemoryKeyHolder otherKeys;
    PasswordProtection other(otherKeys);
    const auto sealed = key.binary("PhonePass");
    auto unopened = settings_io::readPhone(key, other);
    ASSERT_TRUE(unopened);
    EXPECT_EQ(unopened->PhonePass, "");
    EXPECT_EQ(unopened->KeptPhonePass, sealed);
    s.PhonePass.clear();
    s.KeptPhonePass = unopened->KeptPhonePass;
    EXPECT_EQ(settings_io::write(key, s, other), "");
    EXPECT_EQ(key.binary("PhonePass"), sealed);

    EXPECT_FALSE(settings_io::readPhone(RegKey{}, passwords));
    EXPECT_EQ(settings_io::readPhone(keyOf({{"PhoneUrl", std::string("http://p")}}), passwords)
                  ->PhoneUser,
              "sms");
}

TEST(SettingsLanguage, ReadsTheStoredChoiceAndTheSystemsForAnyOtherValue) {
    const std::vector<std::pair<RegKey, LanguageChoice>> cases = {
        {keyOf({}), LanguageChoice::System},
        {keyOf({{"Language", std::uint32_t{1}}}), LanguageChoice::Russian},
        {keyOf({{"Language", std::uint32_t{2}}}), LanguageChoice::Ukrainian},
        {keyOf({{"Language", std::uint32_t{3}}}), LanguageChoice::English},
        {keyOf({{"Language", std::uint32_t{4}}}), LanguageChoice::System},
        {keyOf({{"Language", std::string("uk")}}), LanguageChoice::System},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(settings_io::readLanguage(key), expected);
    }
}
