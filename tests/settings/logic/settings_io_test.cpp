/*
 * Checks how settings pass between a RegKey and the Settings struct, with passwords sealed on the
 * way. Tests fill a key by hand and read it, or write a Settings and look at the key, the file or
 * a second read. What can be opened again depends on the MasterKeyHolder behind
 * PasswordProtection: the same holder must serve the write and the later read, and swapping it
 * plays a run that has lost its key. Values come in parts, each taken only when its marker value
 * is in the key, and several tests turn on that rule.
 */
#include "settings/logic/settings_io.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "common/cp1251.h"
#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/phone_settings.h"
#include "platform/logic/reg_file_store.h"
#include "support/memory_key_holder.h"
#include "support/stored_values.h"
#include "support/temp_folder.h"

namespace {

using Binary = RegKey::Binary;

// Sets the values in list order. The type each one is given in the list is the type it is stored
// under, which is how the tests put a string where a number belongs. The list is taken by value so
// that its values can be moved out.
RegKey keyOf(std::vector<std::pair<std::string, RegKey::Value>> values) {
    RegKey key;
    for (auto& [name, value] : values) {
        key.set(name, std::move(value));
    }
    return key;
}

// Plays a system that can neither hand out the master key nor keep a new one. With it a password
// can be neither sealed nor opened, so reads give it as empty and writes have to drop it or keep
// the old blob.
class RefusingHolder : public MasterKeyHolder {
public:
    std::optional<MasterKey> load() override { return std::nullopt; }
    bool store(const MasterKey&) override { return false; }
};

// What the program's rows store of their own.
std::span<const OwnSetting> own() {
    // Static because the function returns a span: the vector has to outlive the call, and the
    // table is then built just once.
    static const std::vector<OwnSetting> values = gates::ownSettings(gates::gateTable());
    return values;
}

// Held in cp1251, with a Latin and a Cyrillic half, so that the file test can search for the
// Cyrillic half alone and for both encodings.
const std::string kPassword = cp1251::fromUtf8("s3cr3t-Пароль");

// Makes a new key holder on every call, so a blob sealed elsewhere cannot be opened here. Use it
// for keys without sealed values; a test that reads back a password needs to keep its own
// PasswordProtection.
Settings readKey(const RegKey& key) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    return settings_io::read(key, passwords, own()).settings;
}

// The row the gate table gives for the stored gate.
int gateRow(const Settings& s) {
    // Turns the stored number into a row of the table, and a number the table does not take into
    // row 0: a stored 7 gives 0.
    return gates::storedRow(gates::gateTable(), s.Gate).storedIndex;
}

}  // namespace

// The main window's values.
struct MainValues {
    // The gate here is the table row, not the stored number. The initial values are also what the
    // test expects when nothing was read.
    std::string LastPhone;
    std::string Provide;
    int gate = 0;
    bool Tray = false;
    std::string LastS;
};

// numeric and automatic stand outside the main values because they are checked even when main is
// nullopt; they must then be false, as they are by default.
struct StartCase {
    const char* name;
    RegKey key;
    // Expected main window values (nullopt: nothing read, all at their defaults).
    std::optional<MainValues> main;
    bool numeric = false;
    bool automatic = false;
};

// GoogleTest finds this overload by argument type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(SettingsAtStart, ReadsWhatTheKeyHolds) {
    const StartCase& c = GetParam();
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    const settings_io::Stored stored = settings_io::read(c.key, passwords, own());
    // Stops here on a mismatch, since the values below mean nothing if the key was wrongly taken
    // for a first run, or the other way round.
    ASSERT_EQ(stored.earlierRun, c.main.has_value());
    const Settings& s = stored.settings;
    const MainValues main = c.main.value_or(MainValues{});
    EXPECT_EQ(s.LastPhone, main.LastPhone);
    EXPECT_EQ(s.Provide, main.Provide);
    EXPECT_EQ(gateRow(s), main.gate);
    EXPECT_EQ(s.Tray, main.Tray);
    EXPECT_EQ(s.LastS, main.LastS);
    EXPECT_EQ(s.Numeric, c.numeric);
    EXPECT_EQ(s.Automatic, c.automatic);
    // The built-in mail address and host are expected only where no earlier run is found. Under
    // the marker a missing value is read as empty instead.
    if (!c.main) {
        EXPECT_EQ(s.Email, defaults::kEmail);
        EXPECT_EQ(s.SMTP, defaults::kSmtpHost);
    }
}

// "LastPhone" marks an earlier run by being there, whatever its letter case, content or type: an
// empty string and a number 5 both count, while "Proxy" and "Gate" without it do not. Inside a
// marked key a bad value falls back alone: gate 7 gives row 0, a string where a number belongs
// gives the default, and any nonzero number, 2 or 0xffffffff, is a true flag.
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
                              MainValues{"0501234567", "UMC", 2, true, "s"}, true, true},
                    StartCase{"GateSevenNotTaken",
                              keyOf({{"LastPhone", std::string("1")}, {"Gate", std::uint32_t{7}}}),
                              MainValues{"1", "", 0, false, ""}},
                    StartCase{"BooleanOfTwoIsTrue",
                              keyOf({{"LastPhone", std::string("1")},
                                     {"Tray", std::uint32_t{2}},
                                     {"Numeric", std::uint32_t{0xffffffff}},
                                     {"Automatic", std::uint32_t{0}}}),
                              MainValues{"1", "", 0, true, ""}, true, false},
                    StartCase{"GateAndTrayMissing", keyOf({{"LastPhone", std::string("")}}),
                              MainValues{"", "", 0, false, ""}},
                    StartCase{"WrongTypesReadAsDefaults",
                              keyOf({{"lastphone", std::uint32_t{5}},
                                     {"Gate", std::string("1")},
                                     {"Tray", std::string("1")},
                                     {"Numeric", Binary{"\x01"}},
                                     {"LastS", std::uint32_t{3}}}),
                              MainValues{"", "", 0, false, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsOptions, ReadTheOwnAddressUnderAnyLetterCase) {
    // Value names are matched without regard to case, so "LASTPHONE" still marks the key and
    // "email" still fills Email.
    const Settings s =
        readKey(keyOf({{"LASTPHONE", std::string("1")}, {"email", std::string("me@example.com")}}));
    EXPECT_EQ(s.Email, "me@example.com");
    // Under the marker a missing host reads as empty, not as the default.
    EXPECT_EQ(s.SMTP, "");
}

// A key of a run before the journal keeps it, for always; a stored choice stands.
TEST(SettingsOptions, TheJournalIsOnAndKeptForAlwaysUnlessStoredOtherwise) {
    // The marker alone is enough here: with neither journal value stored, the journal is on and
    // its days are 0, which stands for no limit.
    const Settings earlier = readKey(keyOf({{"LastPhone", std::string("1")}}));
    EXPECT_TRUE(earlier.Journal);
    EXPECT_EQ(earlier.JournalDays, 0u);
    const Settings chosen = readKey(keyOf({{"LastPhone", std::string("1")},
                                           {"Journal", std::uint32_t{0}},
                                           {"JournalDays", std::uint32_t{90}}}));
    EXPECT_FALSE(chosen.Journal);
    EXPECT_EQ(chosen.JournalDays, 90u);
    // Without the marker the stored choice is not taken.
    const Settings unmarked = readKey(keyOf({{"Journal", std::uint32_t{0}}}));
    // The stored 0 would turn the journal off, so a true value here shows that it was passed over.
    EXPECT_TRUE(unmarked.Journal);
}

// The proxy dialog's values.
struct ProxyValues {
    // Pass is the clear password, KeptPass the sealed bytes of one that could not be opened. When
    // KeptPass is set, Pass is empty, and a later write can put the bytes back unchanged.
    std::string Proxy;
    std::string Port;
    std::string User;
    std::string Pass;
    std::optional<std::string> KeptPass;
};

struct ProxyCase {
    const char* name;
    RegKey key;
    // nullopt: nothing read, all empty.
    std::optional<ProxyValues> expected;
};

void PrintTo(const ProxyCase& c, std::ostream* os) {
    *os << c.name;
}

class ProxyAtStart : public testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyAtStart, ReadsWhatTheKeyHolds) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    const Settings s = settings_io::read(GetParam().key, passwords, own()).settings;
    const ProxyValues expected = GetParam().expected.value_or(ProxyValues{});
    EXPECT_EQ(s.Proxy, expected.Proxy);
    EXPECT_EQ(s.Port, expected.Port);
    EXPECT_EQ(s.User, expected.User);
    EXPECT_EQ(s.Pass, expected.Pass);
    EXPECT_EQ(s.KeptPass, expected.KeptPass);
}

// "Proxy" is the marker of this part, and an empty one counts too; "LastPhone" does not help, so
// port 8080 is dropped in the first case. A password stored as a string is taken as it is. One
// stored as binary must open: 60 bytes of 'x' do not, so they land whole in KeptPass, while an
// empty blob means no password and leaves nothing to keep.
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
                  ProxyValues{"", "8080", "me", "old", std::nullopt}},
        ProxyCase{"PlainPasswordAsIs", keyOf({{"Proxy", std::string("p")}, {"Pass", kPassword}}),
                  ProxyValues{"p", "", "", kPassword, std::nullopt}},
        ProxyCase{"BlobThatDoesNotOpen",
                  keyOf({{"Proxy", std::string("p")}, {"Pass", Binary{std::string(60, 'x')}}}),
                  ProxyValues{"p", "", "", "", std::string(60, 'x')}},
        ProxyCase{"EmptyBlob", keyOf({{"Proxy", std::string("p")}, {"Pass", Binary{}}}),
                  ProxyValues{"p", "", "", "", std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes a full Settings into an empty key, then writes again with the password cleared. The first
// write fixes the names and their order, the second shows that an old blob does not outlive its
// password.
TEST(SettingsAtClose, WritesAllValuesInOrderWithThePasswordSealed) {
    Settings s;
    s.Gate = 1;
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
    settings_io::write(key, s, passwords, own());

    // Compares order as well as names, so a new stored value has to be added to kStoredValueNames
    // at the place where write puts it.
    EXPECT_EQ(valueNames(key), kStoredValueNames);
    EXPECT_EQ(key.dword("Gate"), 1u);
    EXPECT_EQ(key.string("LastS"), "");
    EXPECT_EQ(key.dword("Tray"), 1u);
    EXPECT_EQ(key.dword("Numeric"), 0u);
    EXPECT_EQ(key.dword("Automatic"), 1u);
    auto blob = key.binary("Pass");
    ASSERT_TRUE(blob);
    // Sealing may give different bytes from run to run, so the blob is opened again rather than
    // compared with a fixed one.
    EXPECT_EQ(passwords.unprotect(*blob), kPassword);

    // With Pass empty and no KeptPass, the value is written as an empty blob. It is neither left
    // out nor left at what the first write stored.
    s.Pass.clear();
    settings_io::write(key, s, passwords, own());
    EXPECT_EQ(key.binary("Pass"), "");
}

// Reads a key with odd but readable values and writes it back over itself. Gate 7 becomes 0, Tray
// 2 becomes 1, and the clear password string is replaced by a sealed blob.
TEST(SettingsAtClose, WhatWasReadIsWrittenBackInItsSoundForm) {
    RegKey key = keyOf({{"LastPhone", std::string("1")},
                        {"Gate", std::uint32_t{7}},
                        {"Tray", std::uint32_t{2}},
                        {"Proxy", std::string("p")},
                        {"Pass", std::string("old")}});
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Settings s = settings_io::read(key, passwords, own()).settings;
    // The window holds the row the table gives for the stored gate.
    s.Gate = static_cast<std::uint32_t>(gateRow(s));
    settings_io::write(key, s, passwords, own());
    EXPECT_EQ(key.dword("Gate"), 0u);
    EXPECT_EQ(key.dword("Tray"), 1u);
    // Reading the value as a string now gives nothing, because write changed its type to binary
    // under the same name.
    EXPECT_FALSE(key.string("Pass"));
    EXPECT_EQ(passwords.unprotect(key.binary("Pass").value()), "old");
}

// The gateway hosts need no marker: this key has no "LastPhone", yet "o:8080" is taken, port
// included. An empty host counts as a missing one, unlike the SMTP host, which may read as empty.
TEST(SettingsAtClose, AnEmptyGatewayHostReadsAsTheDefault) {
    RegKey key = keyOf({{"KyivstarHost", std::string("")}, {"OrbisHost", std::string("o:8080")}});
    const Settings s = readKey(key);
    EXPECT_EQ(s.KyivstarHost, defaults::kKyivstarHost);
    EXPECT_EQ(s.OrbisHost, "o:8080");
    EXPECT_EQ(readKey(RegKey{}).OrbisHost, defaults::kOrbisHost);
}

// The parameter says whether the master key can be kept. The clear password must stay out of the
// file in both cases; what differs is whether it can be read back.
class SettingsFile : public testing::TestWithParam<bool> {};

TEST_P(SettingsFile, NeverHoldsTheClearPassword) {
    bool keyCanBeKept = GetParam();
    TempFolder folder;
    RegFileStore store(folder.path() / "Parlino" / "settings.reg");
    MemoryKeyHolder memory;
    RefusingHolder refusing;
    // The two holders are different classes, so one of them is cast to the base to give the
    // conditional a common type. The result is a reference, and both objects must live as long as
    // passwords does.
    MasterKeyHolder& keys = keyCanBeKept ? static_cast<MasterKeyHolder&>(memory) : refusing;
    PasswordProtection passwords(keys);
    Settings s;
    s.LastPhone = "1";
    s.Proxy = "proxy";
    s.User = "s3cr3t";  // not a secret: shows that the search works
    s.Pass = kPassword;
    s.SmtpLogin.password = kPassword;
    RegKey key = store.open();
    // write returns the messages for the passwords it could not save, here the proxy one and then
    // the SMTP one with a line break between them. An empty string means that nothing was lost.
    EXPECT_EQ(settings_io::write(key, s, passwords, own()),
              keyCanBeKept ? std::string()
                           : std::string(settings_io::kPassNotSaved) + "\n" +
                                 settings_io::kSmtpPassNotSaved);
    ASSERT_TRUE(store.close(key));

    // Looks at the raw file and not at the key, since the promise is about what reaches the disk.
    // The user name shares the Latin half of the password, so finding it proves that plain text
    // can be found at all. For the same reason that half cannot be searched for as a leak, and the
    // Cyrillic half is searched for alone.
    auto bytes = fileio::readFile(store.file()).value();
    EXPECT_NE(bytes.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(bytes.find(kPassword), std::string::npos);
    EXPECT_EQ(bytes.find("s3cr3t-Пароль"), std::string::npos);
    EXPECT_EQ(bytes.find(cp1251::fromUtf8("Пароль")), std::string::npos);

    // Opens the store afresh, so the values come from the file. Where no key could be kept the
    // passwords are gone and read as empty.
    const Settings read = settings_io::read(store.open(), passwords, own()).settings;
    EXPECT_EQ(read.Pass, keyCanBeKept ? kPassword : "");
    EXPECT_EQ(read.SmtpLogin.password, keyCanBeKept ? kPassword : "");
}

INSTANTIATE_TEST_SUITE_P(KeyKeptOrNot, SettingsFile, testing::Bool());

// The desktop's secret service locked, or the settings copied from another
// account: the run cannot reach the key that sealed the stored password.
TEST(SettingsAtClose, AStoredPasswordThatCannotBeOpenedIsKeptUntilANewOneIsConfirmed) {
    // This holder keeps the key that seals both blobs. The later runs below have other holders, so
    // neither can open what is sealed here.
    MemoryKeyHolder earlierKeys;
    PasswordProtection earlier(earlierKeys);
    const std::string sealed = earlier.protect(kPassword).value();
    const std::string sealedSmtp = earlier.protect("smtp").value();
    // Each password sits beside the marker of its part: "Proxy" for "Pass" and "SmtpSecurity" for
    // "SmtpPass". Without the markers the blobs would not be read and could not be kept.
    const RegKey stored = keyOf({{"LastPhone", std::string("1")},
                                 {"Proxy", std::string("p")},
                                 {"Pass", Binary{sealed}},
                                 {"SmtpSecurity", std::uint32_t{1}},
                                 {"SmtpPass", Binary{sealedSmtp}}});

    RefusingHolder unreachable;
    PasswordProtection passwords(unreachable);
    const Settings read = settings_io::read(stored, passwords, own()).settings;
    EXPECT_EQ(read.Pass, "");
    EXPECT_EQ(read.SmtpLogin.password, "");
    // Starts from an empty Settings and carries over the proxy and the two kept blobs. Without the
    // blobs the empty passwords would be written as empty values and the sealed ones would be
    // lost.
    Settings s;
    s.Proxy = read.Proxy;
    s.KeptPass = read.KeptPass;
    s.KeptSmtpPass = read.KeptSmtpPass;
    RegKey key = stored;
    // No message is expected although no key can be had: a kept blob goes back as it was and needs
    // no sealing.
    EXPECT_EQ(settings_io::write(key, s, passwords, own()), "");
    EXPECT_EQ(key.binary("Pass"), sealed);
    EXPECT_EQ(key.binary("SmtpPass"), sealedSmtp);

    // A new password, confirmed in a run that can keep a key.
    MemoryKeyHolder newKeys;
    PasswordProtection renewed(newKeys);
    // The new password comes with the kept blob dropped, as a confirmed change would have it.
    // KeptSmtpPass stays set, so the SMTP blob must come through this write unchanged.
    s.KeptPass.reset();
    s.Pass = "new";
    EXPECT_EQ(settings_io::write(key, s, renewed, own()), "");
    const Settings next = settings_io::read(key, renewed, own()).settings;
    EXPECT_EQ(next.Pass, "new");
    EXPECT_FALSE(next.KeptPass);
    // Each password is kept on its own: the SMTP one still waits for its new one.
    EXPECT_EQ(key.binary("SmtpPass"), sealedSmtp);
}

TEST(SettingsSmtp, ReadBackAsWrittenAfterTheOtherValues) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Settings s;
    s.SmtpLogin.security = smtp::Security::Tls;
    s.SmtpLogin.port = "2465";
    s.SmtpLogin.user = cp1251::fromUtf8("иван@почта.укр");
    s.SmtpLogin.password = kPassword;
    s.SmtpLogin.caFile = "/home/ivan/ca.pem";
    RegKey key;
    EXPECT_EQ(settings_io::write(key, s, passwords, own()), "");
    // Tls is stored as 2, so the numbers behind smtp::Security are part of the stored form and
    // must not be shifted.
    EXPECT_EQ(key.dword("SmtpSecurity"), 2u);
    ASSERT_TRUE(key.binary("SmtpPass"));
    EXPECT_EQ(key.binary("SmtpPass")->find(kPassword), std::string::npos);
    const Settings part = settings_io::read(key, passwords, own()).settings;
    EXPECT_EQ(part.SmtpLogin.security, smtp::Security::Tls);
    EXPECT_EQ(part.SmtpLogin.port, "2465");
    EXPECT_EQ(part.SmtpLogin.user, s.SmtpLogin.user);
    EXPECT_EQ(part.SmtpLogin.password, kPassword);
    EXPECT_EQ(part.SmtpLogin.caFile, s.SmtpLogin.caFile);

    // Without "SmtpSecurity" the others are not taken.
    EXPECT_EQ(readKey(keyOf({{"SmtpPort", std::string("25")}})).SmtpLogin.port, "");
    // A number outside the known kinds reads as None. The key has the marker, so it is the value 9
    // that is turned down and not the whole part.
    RegKey odd = keyOf({{"SmtpSecurity", std::uint32_t{9}}});
    EXPECT_EQ(settings_io::read(odd, passwords, own()).settings.SmtpLogin.security,
              smtp::Security::None);
}

// Goes through the phone's values in two runs. The first seals the password and opens it again;
// the second has another key and must hand the sealed blob on untouched.
TEST(SettingsPhone, ReadBackAsWrittenWithThePasswordSealedAndKeptWhenItCannotBeOpened) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Settings s;
    // Nothing has been set yet, so the text comes from the default of the setting.
    EXPECT_EQ(ownText(s, gates::phone_settings::kUser), "sms");
    s.Gate = 3;
    setOwnText(s, gates::phone_settings::kUrl, "https://192.168.1.2:8443");
    setOwnText(s, gates::phone_settings::kUser, cp1251::fromUtf8("иван"));
    setOwnText(s, gates::phone_settings::kPass, kPassword);
    setOwnText(s, gates::phone_settings::kCaFile, "/home/ivan/phone.pem");
    RegKey key;
    EXPECT_EQ(settings_io::write(key, s, passwords, own()), "");
    EXPECT_EQ(key.dword("Gate"), 3u);
    ASSERT_TRUE(key.binary("PhonePass"));
    EXPECT_EQ(key.binary("PhonePass")->find(kPassword), std::string::npos);
    const Settings part = settings_io::read(key, passwords, own()).settings;
    EXPECT_EQ(ownText(part, gates::phone_settings::kUrl), ownText(s, gates::phone_settings::kUrl));
    EXPECT_EQ(ownText(part, gates::phone_settings::kUser),
              ownText(s, gates::phone_settings::kUser));
    EXPECT_EQ(ownText(part, gates::phone_settings::kPass), kPassword);
    // A password that opened leaves no kept blob; otherwise a later write would have two sources
    // for one value.
    EXPECT_FALSE(ownValue(part, gates::phone_settings::kPass).kept);
    EXPECT_EQ(ownText(part, gates::phone_settings::kCaFile),
              ownText(s, gates::phone_settings::kCaFile));
    EXPECT_EQ(
        gateRow(readKey(keyOf({{"LastPhone", std::string("1")}, {"Gate", std::uint32_t{3}}}))),
        static_cast<int>(TGate::gtPhone));

    // Another run, whose key cannot open it, keeps the sealed blob as it was.
    MemoryKeyHolder otherKeys;
    PasswordProtection other(otherKeys);
    const auto sealed = key.binary("PhonePass");
    const Settings unopened = settings_io::read(key, other, own()).settings;
    EXPECT_EQ(ownText(unopened, gates::phone_settings::kPass), "");
    EXPECT_EQ(ownValue(unopened, gates::phone_settings::kPass).kept, sealed);
    // Replaces the whole value, empty text and kept blob together. Setting the text alone would
    // lose the blob, and leaving the old value would have the clear password sealed under the new
    // key.
    s.own["PhonePass"] = ownValue(unopened, gates::phone_settings::kPass);
    EXPECT_EQ(settings_io::write(key, s, other, own()), "");
    EXPECT_EQ(key.binary("PhonePass"), sealed);

    // The user name written alone is not taken and reads as the default. In the next check the
    // address is there but the name is missing, with the same result.
    EXPECT_EQ(readKey(keyOf({{"PhoneUser", std::string("u")}})).own.at("PhoneUser").text, "sms");
    EXPECT_EQ(readKey(keyOf({{"PhoneUrl", std::string("http://p")}})).own.at("PhoneUser").text,
              "sms");
}

// A gate's own values of every kind, in a part of their own marked by "OwnHost".
constexpr std::array kEveryKind{
    OwnSetting{"OwnHost", OwnKind::Host, "OwnHost", "gw.example"},
    OwnSetting{"OwnName", OwnKind::Text, "OwnHost", "anon"},
    OwnSetting{"OwnTries", OwnKind::Number, "OwnHost", "", 3},
    OwnSetting{"OwnLoud", OwnKind::Flag, "OwnHost", "", 1},
    OwnSetting{"OwnMode", OwnKind::Item, "OwnHost", "", 2},
    OwnSetting{"OwnKey", OwnKind::Sealed, "OwnHost", "", 0, "своего шлюза", "не сохранён"},
};

TEST(SettingsOwn, EveryKindIsWrittenAfterTheOthersAndReadBackWithItsDefaults) {
    MemoryKeyHolder keys;
    PasswordProtection passwords(keys);
    Settings s;
    // Every value set here differs from its default in kEveryKind, such as 7 against 3 tries, so a
    // value that was not stored cannot pass by reading as its default.
    s.own["OwnHost"].text = "gw.lan";
    s.own["OwnName"].text = "ivan";
    s.own["OwnTries"].number = 7;
    s.own["OwnLoud"].number = 0;
    s.own["OwnMode"].number = 1;
    s.own["OwnKey"].text = kPassword;
    RegKey key;
    EXPECT_EQ(settings_io::write(key, s, passwords, kEveryKind), "");
    const auto names = valueNames(key);
    // The last eight names are the six own values in table order, followed by "Language" and
    // "HighContrast". A value added after them changes the 8.
    EXPECT_EQ(std::vector<std::string>(names.end() - 8, names.end()),
              (std::vector<std::string>{"OwnHost", "OwnName", "OwnTries", "OwnLoud", "OwnMode",
                                        "OwnKey", "Language", "HighContrast"}));
    EXPECT_EQ(key.dword("OwnTries"), 7u);
    EXPECT_EQ(key.binary("OwnKey")->find(kPassword), std::string::npos);
    const Settings back = settings_io::read(key, passwords, kEveryKind).settings;
    for (const OwnSetting& own : kEveryKind) {
        EXPECT_EQ(ownValue(back, own), s.own.at(own.name)) << own.name;
    }

    // Unwritten, each reads as its default; so does a value missing where
    // its part is read, an empty host and an item beyond the last.
    const Settings fresh = settings_io::read(RegKey{}, passwords, kEveryKind).settings;
    // The empty "OwnHost" still marks the part as present, so "OwnMode" is looked at and its 5
    // turned down, while the host itself falls back to its default.
    const Settings odd =
        settings_io::read(keyOf({{"OwnHost", std::string()}, {"OwnMode", std::uint32_t{5}}}),
                          passwords, kEveryKind)
            .settings;
    for (const Settings& read : {fresh, odd}) {
        EXPECT_EQ(ownText(read, kEveryKind[0]), "gw.example");
        EXPECT_EQ(ownText(read, kEveryKind[1]), "anon");
        EXPECT_EQ(ownValue(read, kEveryKind[2]).number, 3u);
        EXPECT_EQ(ownValue(read, kEveryKind[3]).number, 1u);
        // The 2 given for "OwnMode" in the table is not its default, unlike the 3 of the Number
        // and the 1 of the Flag: missing or out of range, an Item reads as 0.
        EXPECT_EQ(ownValue(read, kEveryKind[4]).number, 0u);
        EXPECT_EQ(ownText(read, kEveryKind[5]), "");
    }
    // Without its part's first value, a value written alone is not taken.
    EXPECT_EQ(
        ownText(settings_io::read(keyOf({{"OwnName", std::string("x")}}), passwords, kEveryKind)
                    .settings,
                kEveryKind[1]),
        "anon");

    // A key that cannot be had drops the sealed value and says so.
    RefusingHolder refusing;
    PasswordProtection none(refusing);
    RegKey dropped;
    // The message is the last text of the "OwnKey" entry, so each sealed setting brings its own
    // words. The value is still written, as an empty blob.
    EXPECT_EQ(settings_io::write(dropped, s, none, kEveryKind), "не сохранён");
    EXPECT_EQ(dropped.binary("OwnKey"), std::string());
}

// Stored numbers 1 to 3 pick a language; a missing value, a 4 or a string gives the system's. None
// of these keys has "LastPhone", so the language is read without the marker of an earlier run,
// both by readLanguage and by the full read.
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
        EXPECT_EQ(readKey(key).Language, expected);
    }
}
