/*
 * Runs the main window from start to close against a settings file and checks what it took from
 * the file, what it stored and what it reported. The file must be in place before the window
 * starts, and the stored values are read only after the close, since that is when they are
 * written. Where the file or some of its values cannot be read, the tests also look for the old
 * file, kept beside the new one under a name ending in .bad.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QComboBox>
#include <QLineEdit>
#include <ostream>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "common/loaded_file.h"
#include "platform/logic/reg_file_store.h"
#include "platform/logic/regedit_format.h"
#include "support/as_nobody.h"
#include "support/program_fixture.h"
#include "support/settings_file.h"
#include "support/stored_values.h"
#include "support/win_bytes.h"
#include "support/window_test.h"
#include "ui/radio_group.h"

namespace {

// What the main window reads when it is created and writes back at close.
class MainSettings : public WindowTest<&Program::fmMain> {
protected:
    TfmMain& start(const std::string& values = {}) {
        // Without values no file is written, which makes a first run. Tests that need a whole file
        // of their own write it first and then call this with no argument, so that it is not
        // overwritten.
        if (!values.empty()) {
            fixture.writeSettings(kSettingsHeader + values);
        }
        return WindowTest::start();
    }
    RegKey closeAndRead() {
        fixture.program->fmMain()->close();
        return fixture.store.open();
    }
};

TEST_F(MainSettings, FirstRunCreatesNothingAndTheCloseWritesEveryValue) {
    TfmMain& main = start();
    EXPECT_FALSE(std::filesystem::exists(fixture.settingsFile()));
    EXPECT_TRUE(main.edTel->text().isEmpty());
    // In a QComboBox -1 means that no item is chosen, so no operator is preset on a first run.
    EXPECT_EQ(main.cbProvide->currentIndex(), -1);
    EXPECT_EQ(main.gate(), TGate::gtEmail);

    RegKey key = closeAndRead();
    // Comparing the full list of names catches a value too many as well as one left out.
    EXPECT_EQ(valueNames(key), kStoredValueNames);
    EXPECT_EQ(key.string("LastPhone"), "");
    EXPECT_EQ(key.string("Provide"), "");
    EXPECT_EQ(key.string("LastS"), "");
    EXPECT_EQ(key.dword("Gate"), 0u);
    EXPECT_EQ(key.dword("Tray"), 0u);
    // Only the presence of Pass is checked: it is stored even when no password was entered.
    EXPECT_TRUE(key.binary("Pass"));
}

TEST_F(MainSettings, StoredValuesComeBackAndGoOutUnchanged) {
    TfmMain& main =
        start(win("\"LastPhone\"=\"0501234567\"\r\n\"Provide\"=\"КИЕВСТАР\"\r\n"
                  "\"Gate\"=dword:00000002\r\n\"LastS\"=\"kept\"\r\n"));
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0501234567"));
    // The stored name is matched without regard to letter case. The window then shows the list's
    // own spelling, and that spelling is what the close writes.
    EXPECT_EQ(main.cbProvide->currentText(), QStringLiteral("Киевстар"));
    EXPECT_EQ(main.gate(), TGate::gtOrbis);
    // This gate needs neither control, so the layout has to follow the stored gate from the start.
    EXPECT_TRUE(main.rgKir->isHidden() && main.edSabject->isHidden());

    RegKey key = closeAndRead();
    EXPECT_EQ(key.string("LastPhone"), "0501234567");
    EXPECT_EQ(key.string("Provide"), win("Киевстар"));
    EXPECT_EQ(key.dword("Gate"), 2u);
    EXPECT_EQ(key.string("LastS"), "kept");
}

// A set of stored lines, the gate the window should then show, and the operator it should write
// back.
struct Odd {
    const char* name;
    std::string values;
    TGate gate;
    std::string provideWritten;
};

void PrintTo(const Odd& c, std::ostream* os) {
    *os << c.name;
}

class OddStoredValues : public MainSettings, public ::testing::WithParamInterface<Odd> {};

TEST_P(OddStoredValues, FallBackToDefaults) {
    TfmMain& main = start(GetParam().values);
    EXPECT_EQ(main.gate(), GetParam().gate);
    main.close();
    RegKey key = fixture.store.open();
    // The fallback is written out too, so an odd value does not outlive one run: a stored 7
    // becomes 0.
    EXPECT_EQ(key.dword("Gate"), static_cast<std::uint32_t>(GetParam().gate));
    EXPECT_EQ(key.string("Provide"), GetParam().provideWritten);
}

// A bad value falls back alone: with Gate missing, Bell is still kept. LastPhone works as the
// marker of a usable set. In the last case Gate 1 and Bell are both good, but without LastPhone
// neither is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddStoredValues,
    ::testing::Values(
        Odd{"gate_7", "\"LastPhone\"=\"1\"\r\n\"Gate\"=dword:00000007\r\n", TGate::gtEmail, ""},
        Odd{"gate_as_text", "\"LastPhone\"=\"1\"\r\n\"Gate\"=\"1\"\r\n", TGate::gtEmail, ""},
        Odd{"gate_missing", "\"LastPhone\"=\"1\"\r\n\"Provide\"=\"Bell\"\r\n", TGate::gtEmail,
            "Bell"},
        Odd{"unknown_operator", "\"LastPhone\"=\"1\"\r\n\"Provide\"=\"Nobody\"\r\n", TGate::gtEmail,
            ""},
        Odd{"no_marker", "\"Gate\"=dword:00000001\r\n\"Provide\"=\"Bell\"\r\n", TGate::gtEmail,
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSettings, AnUnparsableFileIsKeptAsideAndReplaced) {
    fixture.writeSettings("this is not a settings file");
    TfmMain& main = start();
    EXPECT_TRUE(main.edTel->text().isEmpty());
    closeAndRead();
    auto bad = fixture.settingsFile();
    // The ending is added to the whole name, giving settings.reg.bad; replacing the extension
    // would give settings.bad.
    bad += ".bad";
    EXPECT_EQ(fileio::readFile(bad), "this is not a settings file");
    // The new file must be readable under the program's own key, so that the next start does not
    // meet the same trouble.
    EXPECT_TRUE(regedit::parse(fixture.readSettings(), RegFileStore::kKeyPath));
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(fixture.reporter.reports[0].text.find("сохранён как «settings.reg.bad»"),
              std::string::npos)
        << fixture.reporter.reports[0].text;
}

// What the windows could read stands; the user is told once, at start, which values were lost.
TEST_F(MainSettings, UnreadValuesAreNamedOnceAtStartAndTheFileKeptAtClose) {
    // Two values are malformed, Gate with a negative dword and Pass with zz among its hex digits.
    // The good ones stand between and after them, which shows that reading goes on past a bad
    // line.
    const std::string stored =
        kSettingsHeader + win("\"LastPhone\"=\"0501234567\"\r\n\"Gate\"=dword:-1\r\n"
                              "\"Provide\"=\"Киевстар\"\r\n\"Tray\"=dword:00000001\r\n"
                              "\"Proxy\"=\"proxy.example\"\r\n\"Pass\"=hex:zz,01\r\n"
                              "\"Numeric\"=dword:00000001\r\n");
    fixture.writeSettings(stored);
    TfmMain& main = start();
    // Counted before the close, so this report belongs to the start. The one about the kept copy
    // comes second.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text,
              "Не прочитаны значения настроек: Gate, Pass; для них взяты значения по умолчанию");
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0501234567"));
    EXPECT_EQ(main.cbProvide->currentText(), QStringLiteral("Киевстар"));
    EXPECT_EQ(main.gate(), TGate::gtEmail);

    RegKey key = closeAndRead();
    EXPECT_TRUE(key.binary("Pass"));
    // The values that could be read survive the rewrite, while Gate goes out as its default, 0.
    EXPECT_EQ(key.dword("Tray"), 1u);
    EXPECT_EQ(key.dword("Numeric"), 1u);
    EXPECT_EQ(key.string("Proxy"), "proxy.example");
    EXPECT_EQ(key.dword("Gate"), 0u);
    auto kept = fixture.settingsFile();
    kept += ".bad";
    // The copy is the old file byte for byte, so the text of the two lost values can still be
    // found in it.
    EXPECT_EQ(fileio::readFile(kept), stored);
    ASSERT_EQ(fixture.reporter.reports.size(), 2u);
    EXPECT_NE(fixture.reporter.reports[1].text.find(
                  "прочитан не полностью; он сохранён как «settings.reg.bad»"),
              std::string::npos)
        << fixture.reporter.reports[1].text;
}

// A password sealed on Windows cannot be opened here: it is kept as it was.
TEST_F(MainSettings, AWindowsExportIsReadAndWrittenBackAsRegedit4) {
    // The length is given because the bytes include zeros: without it the string would end after
    // the first byte. They are the same twelve bytes as in the hex line below.
    const std::string sealed("\x01\x00\x00\x00\xd0\x8c\x9d\xdf\x01\x15\xd1\x11", 12);
    // This export differs from the program's own file in encoding, in header and in the path of
    // its key, and still has to be read without a report.
    fixture.writeSettings(
        utf16le("Windows Registry Editor Version 5.00\r\n\r\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Parlino]\r\n"
                "\"LastPhone\"=\"0501234567\"\r\n"
                "\"Provide\"=\"Киевстар\"\r\n"
                "\"Gate\"=dword:00000001\r\n"
                "\"Proxy\"=\"proxy.example\"\r\n"
                "\"Pass\"=hex:01,00,00,00,d0,8c,9d,df,01,15,d1,11\r\n\r\n"));
    TfmMain& main = start();
    EXPECT_TRUE(fixture.reporter.reports.empty());
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0501234567"));
    EXPECT_EQ(main.cbProvide->currentText(), QStringLiteral("Киевстар"));
    EXPECT_EQ(main.gate(), TGate::gtKyivstar);

    RegKey key = closeAndRead();
    // Comparing the head is enough to show the change of format: a UTF-16 file would differ from
    // its first bytes.
    EXPECT_EQ(fixture.readSettings().substr(0, kSettingsHeader.size()), kSettingsHeader);
    EXPECT_EQ(key.string("Proxy"), "proxy.example");
    EXPECT_EQ(key.binary("Pass"), sealed);
    // The report's text is evaluated only if the check fails, and then there is at least one
    // report, so the index is valid.
    EXPECT_TRUE(fixture.reporter.reports.empty()) << fixture.reporter.reports[0].text;
}

TEST_F(MainSettings, ValuesOfAnyLengthGoOutWhole) {
    // 40000 digits are more than the 32767 characters a QLineEdit takes by default, and the
    // address, 70012 characters long, is more than a 16-bit length can hold. A limit of either
    // kind on the way would cut the value.
    const std::string number(40000, '7');
    const std::string address = std::string(70000, 'a') + "@example.com";
    start("\"LastPhone\"=\"" + number + "\"\r\n\"Email\"=\"" + address + "\"\r\n");
    RegKey key = closeAndRead();
    EXPECT_EQ(key.string("LastPhone"), number);
    EXPECT_EQ(key.string("Email"), address);
}

// Files the run could not read hold what it does not know: none is replaced unkept.
TEST_F(MainSettings, FilesUnreadableAtStartAreNotLost) {
    // Mode 0 keeps an ordinary user from reading but not root, so the test needs to run without
    // root's rights.
    if (rerunAsNobody()) {
        return;
    }
    fixture.writeSettings(kSettingsHeader + std::string("\"LastPhone\"=\"0501234567\"\r\n"));
    // Read before the modes change, because afterwards this process could not open the file
    // either.
    const std::string stored = fixture.readSettings();
    fixture.writeData("smtp.dat", "mail.example.com\r\n");
    ::chmod(fixture.settingsFile().c_str(), 0);
    ::chmod(fixture.dataFile("smtp.dat").c_str(), 0);

    TfmMain& main = start();
    EXPECT_TRUE(main.edTel->text().isEmpty());
    main.close();

    ::chmod(fixture.dataFile("smtp.dat").c_str(), 0600);
    // The data file stays in its place with its old text. The settings file is treated
    // differently: it is moved aside and a new one is written.
    EXPECT_EQ(fileio::readFile(fixture.dataFile("smtp.dat")), "mail.example.com\r\n");
    auto kept = fixture.settingsFile();
    kept += ".bad";
    ::chmod(kept.c_str(), 0600);
    // The kept copy still has mode 0, so it had to be made readable before this comparison.
    EXPECT_EQ(fileio::readFile(kept), stored);
    EXPECT_TRUE(fixture.store.open().has("LastPhone"));
    // Both files are named in a single report, not in one box each.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    const std::string& told = fixture.reporter.reports[0].text;
    EXPECT_NE(told.find(leftUnread(fixture.dataFile("smtp.dat"))), std::string::npos) << told;
    EXPECT_NE(told.find("не удалось прочитать; он сохранён как «settings.reg.bad»"),
              std::string::npos)
        << told;
}

}  // namespace
