/*
 * Stores a set of settings through the fixture's store, starts the program on it and closes the
 * main window without opening a dialog. The values are then read back through the same store and
 * compared with those put in. The dialogs are looked at twice, after the start and after the
 * close, because saving must not build their controls either.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "settings/options.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "support/memory_key_holder.h"
#include "support/program_fixture.h"

namespace {

// The settings dialogs build their controls when first opened; a run that
// never opens them hands on, at its close, every value they read.
TEST(UnopenedSettingsDialogs, BuildNothingAndHandOnEveryValueTheyRead) {
    ProgramFixture fixture;
    // A key holder apart from the fixture's, so that what otherRun seals does not open with the
    // fixture's passwords.
    MemoryKeyHolder otherKeys;
    PasswordProtection otherRun(otherKeys);
    // Sealed under a key this run cannot reach: written back as it was.
    const RegKey::Binary foreign{otherRun.protect("lost").value()};
    RegKey stored;
    stored.set("LastPhone", std::string("0501234567"));
    stored.set("Email", std::string("me@mail.ru"));
    stored.set("SMTP", std::string("smtp.example.org:2525"));
    stored.set("Gate", std::uint32_t{1});
    stored.set("Numeric", std::uint32_t{1});
    stored.set("Automatic", std::uint32_t{1});
    stored.set("Proxy", std::string("proxy.local"));
    stored.set("Port", std::string("3128"));
    stored.set("User", std::string("ivan"));
    // Sealed with the fixture's own passwords, so the run can open this one, unlike SmtpPass
    // below.
    stored.set("Pass", RegKey::Binary{fixture.passwords.protect("pa55").value()});
    stored.set("SmtpSecurity", std::uint32_t{2});
    stored.set("SmtpPort", std::string("465"));
    stored.set("SmtpUser", std::string("bob"));
    stored.set("SmtpPass", foreign);
    stored.set("SmtpCaFile", std::string("/etc/parlino/ca.pem"));
    ASSERT_TRUE(fixture.store.close(stored));
    // Read before the start, so that the comparison at the end shows a change made by the run.
    const auto hostsBefore = fileio::readFile(fixture.dataFile("smtp.dat"));

    fixture.start();
    Program& program = *fixture.program;
    const ProgramDialog* dialogs[] = {program.fmOptions(), program.fmProxy(), program.fmSmtp()};
    for (const ProgramDialog* dialog : dialogs) {
        EXPECT_FALSE(dialog->controlsBuilt()) << dialog->objectName().toStdString();
        EXPECT_TRUE(dialog->findChildren<QWidget*>().isEmpty());
    }
    program.fmMain()->close();
    for (const ProgramDialog* dialog : dialogs) {
        EXPECT_FALSE(dialog->controlsBuilt()) << dialog->objectName().toStdString();
    }

    const RegKey written = fixture.store.open();
    for (const char* name :
         {"Email", "SMTP", "Gate", "Numeric", "Automatic", "Proxy", "Port", "User", "SmtpSecurity",
          "SmtpPort", "SmtpUser", "SmtpPass", "SmtpCaFile"}) {
        // Must stop the test on a missing value, since the next line dereferences what find
        // returns.
        ASSERT_TRUE(written.find(name)) << name;
        EXPECT_TRUE(*written.find(name) == *stored.find(name)) << name;
    }
    // Pass is compared by its opened text: sealing takes a random nonce, so the same password may
    // be stored as other bytes.
    EXPECT_EQ(fixture.passwords.unprotect(written.binary("Pass").value()), "pa55");
    EXPECT_EQ(fileio::readFile(fixture.dataFile("smtp.dat")), hostsBefore);
}

}  // namespace
