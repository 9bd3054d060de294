/*
 * Checks that a gate added only as a table row and a dialog row works throughout: options window,
 * own dialog, send, journal, stored settings, delivery follow-up and command line. The fixture
 * hands the extended tables to the program in start and to the command through its CommandPlace.
 * Window and command share one settings file, one data folder and one key holder, so what the
 * first stores the second can use. The capture server lives through the whole test, so its
 * requests are numbered across program restarts and command runs.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/program.h"
#include "app/smsmain.h"
#include "cli/send_command.h"
#include "common/file_io.h"
#include "journal/logic/journal.h"
#include "servers/capture_server.h"
#include "settings/gate_dialogs.h"
#include "settings/logic/settings_io.h"
#include "settings/options.h"
#include "support/modal.h"
#include "support/program_fixture.h"
#include "support/trial_gate.h"
#include "ui/radio_group.h"
#include "ui/win_text.h"

namespace {

const std::string kKey = "trial-key-7";

// A complete raw reply. The length is taken from the body, so the client knows where it ends; the
// trial gate reads a message id or a delivery state from that body.
std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The program and the command with the trial gate registered after the
// program's rows, as a new gate's row is added: nothing of it in their files.
class TrialGateRun : public ::testing::Test {
protected:
    static std::span<const gates::GateRow> table() {
        // Built once and kept for the whole run, because the spans handed out point into this
        // vector.
        static const std::vector<gates::GateRow> rows =
            gates::tableWith(gates::gateTable(), trial::row());
        return rows;
    }
    static std::span<const GateDialogRow> dialogs() {
        static const std::vector<GateDialogRow> rows = [] {
            std::vector<GateDialogRow> made(gateDialogTable().begin(), gateDialogTable().end());
            made.push_back(
                {trial::row().dialog, [](Session&, const Settings& stored, QWidget* owner) {
                     // The cast makes the lambda return the base pointer that a dialog row's maker
                     // has to give, not a TrialDialog pointer.
                     return static_cast<GateDialog*>(new trial::TrialDialog(stored, owner));
                 }});
            return made;
        }();
        return rows;
    }
    // The lookup is dereferenced unchecked, which relies on table() holding the row named "trial".
    static int trialIndex() { return gates::rowNamed(table(), "trial")->storedIndex; }

    TfmMain& start() {
        // Both tables must be set before the fixture starts the program, which builds its gates
        // and dialogs from them. The second start in a test goes through here too.
        fixture.gates = table();
        fixture.gateDialogs = dialogs();
        fixture.start();
        return *fixture.program->fmMain();
    }

    // The settings as a run with this key holder would have stored them.
    void store(Settings settings, PasswordProtection& passwords) {
        RegKey key;
        // ownSettings of the extended table is what brings the trial gate's values into the file.
        // The passwords argument decides which key seals the secret ones, so a test can store
        // settings that the command cannot open.
        settings_io::write(key, settings, passwords, gates::ownSettings(table()));
        std::string report;
        ASSERT_TRUE(fixture.store.close(key, &report)) << report;
    }
    Settings trialSettings() const {
        Settings s;
        // Makes the trial gate the stored choice, so a command without --gate sends through it.
        s.Gate = static_cast<std::uint32_t>(trialIndex());
        setOwnText(s, trial::kHost, server.address());
        setOwnText(s, trial::kKey, kKey);
        return s;
    }

    struct Run {
        int status;
        std::string out;
        std::string err;
    };
    Run command(const std::vector<std::string>& args) {
        const CommandPlace place{table(), fixture.settingsFile(), DataFolder(fixture.folder.path()),
                                 &fixture.keys};
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = runCommand(args, place);
        // Both captures are ended before returning, since googletest allows only one at a time for
        // each stream and the next command starts new ones.
        std::string out = testing::internal::GetCapturedStdout();
        return {status, std::move(out), testing::internal::GetCapturedStderr()};
    }
    std::vector<journal::Entry> journalEntries() const {
        // The journal is opened afresh on each call, so a test sees what the window or the command
        // has written to the folder.
        journal::Journal kept(journal::fileIn(DataFolder(fixture.folder.path())), {});
        return kept.entries();
    }

    CaptureServer server;
    ProgramFixture fixture;
};

TEST_F(TrialGateRun, ItsOwnValuesDialogSendAndFollowUpInTheWindowAndTheCommand) {
    TfmMain& main = start();
    TfmOptions& options = *fixture.program->fmOptions();
    options.ensureControls();
    // Its choice and its dialog's button, each a row more than the program's.
    EXPECT_EQ(options.rgGate->item(trialIndex())->text(), QStringLiteral("Пробный шлюз"));
    QToolButton* button = options.gateButton("trial");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("настройка пробного шлюза"));
    // One dialog row is 40 high, so the trial button must come directly after the modem's.
    EXPECT_EQ(button->y(), options.gateButton("modem")->y() + 40);
    // The journal's, the pause's, the name's, the language's and the contrast's rows, four
    // dialog rows, the gates beyond three.
    EXPECT_EQ(options.height(),
              399 + 24 + 24 + 24 + 48 + 24 + 40 + 40 + 40 + 40 + 24 * (int(table().size()) - 3));

    auto& dialog = static_cast<trial::TrialDialog&>(*fixture.program->gateDialog("trial"));
    // In each pair the first function opens a modal window and blocks, and the second acts while
    // it is open. The second must therefore close it: accept() ends the inner dialog,
    // SpeedButton1Click() the options.
    whileModal(
        options, [&] { options.exec(); },
        [&] {
            whileModal(
                dialog, [&] { QTest::mouseClick(button, Qt::LeftButton); },
                [&] {
                    dialog.edHost->setText(fromWin(server.address()));
                    dialog.edKey->setText(QString::fromStdString(kKey));
                    dialog.accept();
                });
            options.rgGate->setItemIndex(trialIndex());
            options.SpeedButton1Click();
        });
    main.LayoutForGate();

    server.script({CaptureServer::reply(answer(202, "m-1"))});
    main.edTel->setText(QStringLiteral("0501234567"));
    setEditorText(main.mmOutput, "hello");
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.sending(); }, 10000));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].find(net::base64(kKey)), std::string::npos);
    auto entries = journalEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].gate, "trial");
    EXPECT_EQ(entries[0].messageId, "m-1");
    // The 202 only says that the message was taken, so the entry stays open with the id needed to
    // ask again later.
    EXPECT_EQ(entries[0].deliveryState, "Queued");

    // Its values are stored under their names, the key sealed.
    main.close();
    const std::string stored = fixture.readSettings();
    EXPECT_NE(stored.find("\"TrialHost\"=\"" + server.address() + "\""), std::string::npos);
    EXPECT_NE(stored.find("\"TrialKey\"=hex:"), std::string::npos);
    EXPECT_EQ(stored.find(kKey), std::string::npos);
    fixture.stop();

    // The next start asks for the state still open, and keeps the answer.
    server.script({CaptureServer::reply(answer(200, "Delivered"))});
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return journalEntries().at(0).deliveryState == "Delivered"; },
                                10000));
    // The second request since the test began: the first was the send, before the restart.
    EXPECT_NE(server.requests().at(1).find("\"id\":\"m-1\""), std::string::npos);
    fixture.program->fmMain()->close();
    fixture.stop();

    // The command sends through it under the same settings.
    server.script({CaptureServer::reply(answer(202, "m-2"))});
    const Run run = command({"--gate", "trial", "--quiet", "--text", "again", "0501234567"});
    EXPECT_EQ(run.status, 0) << run.err;
    entries = journalEntries();
    // Two entries after two sends: the follow-up changed the first entry and added none.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.back().messageId, "m-2");
    EXPECT_NE(server.requests().at(2).find("again"), std::string::npos);
}

TEST_F(TrialGateRun, ItsKeyIsMaskedInTheJournalAndTheDryRunAndUnopenedRefused) {
    store(trialSettings(), fixture.passwords);
    const std::string written = net::base64(kKey);
    // A server that echoes the request gives back the key in both forms.
    server.script({CaptureServer::reply(answer(500, "bad key " + written + " " + kKey))});
    Run run = command({"--quiet", "--text", "hi", "0501234567"});
    EXPECT_EQ(run.status, 1);
    // The list holds copies of both texts, so the result outlives the temporary journal entries it
    // is read from.
    for (const std::string& text : {run.err, journalEntries().at(0).result}) {
        EXPECT_EQ(text.find(kKey), std::string::npos) << text;
        EXPECT_EQ(text.find(written), std::string::npos) << text;
        EXPECT_NE(text.find("***"), std::string::npos) << text;
    }

    run = command({"--dry-run", "--text", "hi", "0501234567"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"key\":\"***\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(written), std::string::npos);

    // Sealed under a key this run cannot reach, it is never sent empty.
    MemoryKeyHolder otherKeys;
    PasswordProtection other(otherKeys);
    // Overwrites the settings with the same values sealed by another key holder; the command still
    // gets the fixture's and cannot open the key.
    store(trialSettings(), other);
    run = command({"--text", "hi", "0501234567"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("пробного шлюза"), std::string::npos) << run.err;
    // Only the first command reached the server: neither the dry run nor the refused send made a
    // request.
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
