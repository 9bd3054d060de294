// The command and the window writing one journal, and the sends that a
// killed command leaves in it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QPlainTextEdit>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>

#include "app/program.h"
#include "app/smsmain.h"
#include "cli/send_command_fixture.h"
#include "journal/journal_model.h"
#include "journal/journal_window.h"
#include "journal/logic/journal.h"
#include "phonebook/logic/phone_book.h"
#include "servers/mail_sink.h"
#include "servers/phone_server.h"
#include "servers/scripted_server.h"
#include "support/email_send.h"
#include "support/program_fixture.h"
#include "ui/win_text.h"

using namespace std::chrono_literals;

namespace {

using smtp_script::Answer;
using smtp_script::Received;

// The window's program folder, and the command beside it on the same data
// folder, so on the same journal.
class CommandBesideWindow : public ::testing::Test {
protected:
    // The command's own data folder has to go first, since a link cannot be created over an
    // existing path. After that both programs open the same files, the journal and the phone book
    // among them.
    CommandBesideWindow() {
        std::filesystem::remove_all(command.folder() / "data");
        std::filesystem::create_directory_symlink(fixture.folder.path() / "data",
                                                  command.folder() / "data");
    }
    std::filesystem::path journalFile() const { return fixture.dataFile("journal.sqlite"); }
    // Opens the journal anew on each call, so the entries are read from the file as the other
    // process left it, not from an object the window or an earlier check holds.
    std::vector<journal::Entry> recorded() const {
        return journal::Journal(journalFile(), {}).entries();
    }
    // The settings startEmailSend gives the window.
    static RegKey emailKey(const std::string& server) {
        RegKey key;
        key.set("EMail", std::string("ivan@ua"));
        key.set("SMTP", server);
        key.set("Provide", std::string("UMC"));
        // The gate is stored as a number: 0 selects e-mail here, 3 selects the phone in the phone
        // test below.
        key.set("Gate", std::uint32_t{0});
        return key;
    }
    QStringList argsOf(const std::vector<std::string>& args) const {
        QStringList list;
        for (const auto& arg : args) {
            list << QString::fromStdString(arg);
        }
        return list;
    }

    ProgramFixture fixture;
    SendCommand command;
};

// Each letter fills one part of its own, so a test can tell from a body which part it carries: a
// run of 147 'b' is part 2.
const std::string kThreeParts =
    std::string(147, 'a') + std::string(147, 'b') + std::string(147, 'c');

TEST_F(CommandBesideWindow, TheCommandRecordsASendAsTheWindowDoes) {
    // The phone book holds the name in Windows-1251, while the journal gives it in UTF-8, as
    // checked below. The book is written to the window's data folder, and the command finds it
    // there through the link.
    fixture.writeData("DIvore.adr", phone_record::encode({"\xc8\xe2\xe0\xed", "", "0501234567"}));
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    TfmMain& main = startEmailSend(fixture, QStringLiteral("0501234567"));
    fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(server.address()));
    setEditorText(main.mmOutput, kThreeParts);
    main.sbSendClick();
    // The window's send must be over before the command starts, so that its entry comes first and
    // the command's second.
    ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));

    command.store(emailKey(server.address()));
    const auto run = command.run({"--subject", "Hi", "--text", kThreeParts, "0501234567"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto entries = recorded();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "Иван");
    EXPECT_EQ(entries[1].confirmed, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(entries[1].result, journal::kSent);
    EXPECT_LE(std::abs(entries[1].time - entries[0].time), 60);
    // The id and the time cannot be equal in two sends. They are copied over so that the
    // comparison of whole entries covers every other field at once.
    entries[1].id = entries[0].id;
    entries[1].time = entries[0].time;
    EXPECT_EQ(entries[1], entries[0]);
    // Two sends of three parts each, with no part sent twice.
    EXPECT_EQ(server.bodies().size(), 6u);
}

// The command ends at the phone's answer; the next window asks for the state.
TEST_F(CommandBesideWindow, APhoneMessageTheCommandSentIsFollowedByTheNextWindow) {
    PhoneServer phone{{"--states", "Pending,Sent,Delivered"}};
    ASSERT_TRUE(phone.running());
    const std::string url = "http://127.0.0.1:" + std::to_string(phone.port());
    RegKey key;
    key.set("Gate", std::uint32_t{3});
    key.set("PhoneUrl", url);
    // Each side has its password sealed by its own means: command.sealed for the command here,
    // fixture.passwords for the window below. The two values are not interchangeable in the test.
    key.set("PhonePass", RegKey::Binary{command.sealed("secret")});
    command.store(key);
    const auto run = command.run({"--text", "привет", "+380501234567"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto entries = recorded();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].gate, "phone");
    EXPECT_EQ(entries[0].messageId, "msg-1");
    EXPECT_EQ(entries[0].result, journal::kSent);
    // The number of requests the command made. It is also the index of the first request the
    // window makes, which is looked at below.
    const std::size_t asked = phone.requests().size();

    RegKey window;
    window.set("LastPhone", std::string("0501234567"));
    window.set("PhoneUrl", url);
    window.set("PhonePass", RegKey::Binary{*fixture.passwords.protect("secret")});
    // The settings must be stored before the window starts, since it reads them then. They name no
    // gate, yet the window must still ask the phone about a message it did not send itself.
    ASSERT_TRUE(fixture.store.close(window));
    fixture.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return phone.requests().size() > asked; }, 10000));
    EXPECT_TRUE(phone.requests()[asked].starts_with("GET /message/msg-1 HTTP/1.1\r\n"));
    // The state reaches the journal only after the phone's answer has been handled, so the entry
    // is read again from the file until the state is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded()[0].deliveryState.empty(); }, 10000));
    fixture.stop();
}

// The journal shown in the window meanwhile follows them.
TEST_F(CommandBesideWindow, TwentyCommandsAtOnceWithTheJournalShownAreEachRecorded) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    command.store(emailKey(sink.address()));
    fixture.start();
    // A journal object of the window's own, open on the same file while the commands write to it
    // from their processes.
    journal::Journal shown(journalFile(), {});
    TfmJournal& window = *fixture.program->fmJournal();
    window.setJournal(&shown);
    window.show();

    constexpr int kCommands = 20;
    std::vector<std::unique_ptr<QProcess>> commands;
    // All commands are started before the first is waited for, so that their writes to the journal
    // overlap. The numbers run from 0500000010 to 0500000029, one for each command, which lets a
    // lost or doubled entry be noticed.
    for (int i = 0; i < kCommands; ++i) {
        auto& process = commands.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(command.environment());
        process->start(QString::fromStdString(command.program().string()),
                       argsOf({"--text", "message " + std::to_string(i),
                               "05000000" + std::to_string(10 + i)}));
    }
    for (auto& process : commands) {
        ASSERT_TRUE(process->waitForFinished(60'000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const auto entries = recorded();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kCommands));
    std::set<std::string> numbers;
    for (const auto& entry : entries) {
        numbers.insert(entry.number);
        EXPECT_EQ(entry.result, journal::kSent);
        EXPECT_EQ(entry.confirmed, std::set<int>{1});
    }
    // Together with the entry count this shows that each number was recorded exactly once: a
    // doubled entry in place of a lost one would leave the set smaller.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kCommands));
    EXPECT_EQ(sink.mails().size(), static_cast<std::size_t>(kCommands));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(journalFile().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
    // Nothing in the test asks the window to refresh; the rows must appear by themselves while
    // qWaitFor runs the event loop.
    ASSERT_TRUE(QTest::qWaitFor(
        [&window] { return window.tvSends->model()->rowCount() == kCommands; }, 5000));
    window.hide();
}

// One step of the dialogue of a three-part send: the verb's n-th command
// ("." for a body), or the greeting.
struct Step {
    std::string verb;
    // Counted from 1 for each verb: the RSET that opens part 2 is {"RSET", 2, 1}, the second of
    // its kind with one part already taken.
    int occurrence;
    int confirmed;  // parts the server had taken before it
};

// Cuts the command at the first space or colon, so "MAIL FROM:<ivan@ua>" gives "MAIL". With
// neither in it, as in "DATA", the search gives npos and the whole text is kept.
std::string verbOf(const Received& r) {
    return r.body ? "." : r.text.substr(0, r.text.find_first_of(" :"));
}

// Every step a willing server sees, in order.
std::vector<Step> stepsOf(const std::vector<Received>& received) {
    // The greeting is the server's own move and is not among what it received, so it is put in by
    // hand as the first step.
    std::vector<Step> steps{{"greeting", 1, 0}};
    std::map<std::string, int> seen;
    int bodies = 0;
    for (const auto& r : received) {
        const std::string verb = verbOf(r);
        steps.push_back({verb, ++seen[verb], bodies});
        // Added after the step is stored, so a body does not count itself: the first "." has 0
        // parts confirmed, and the command after it has 1.
        bodies += r.body;
    }
    return steps;
}

// The pointer leads into the caller's vector and holds only as long as that vector is alive and
// unchanged. It is null when no entry has the id.
const journal::Entry* entryFor(const std::vector<journal::Entry>& entries, std::int64_t id) {
    for (const auto& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Killed at each step of its send, the command leaves a record without a
// result; the next start marks them all at once, and their rests go out
// without what the server confirmed, the part in its hands as the user says.
TEST_F(CommandBesideWindow, ACommandKilledAtEachStepLeavesASendTheNextStartFinishes) {
    // The steps are taken from a complete send to a willing server and not written out, so the
    // test follows the dialogue if it changes.
    std::vector<Step> steps;
    {
        ScriptedServer willing(ScriptedServer::greeting220(), ScriptedServer::willing);
        command.store(emailKey(willing.address()));
        ASSERT_EQ(command.run({"--subject", "Hi", "--text", kThreeParts, "0501234567"}).status, 0);
        // Waits until the client has closed, so that the last command of the send is among the
        // received ones before they are read.
        ASSERT_TRUE(willing.waitForClientClose());
        steps = stepsOf(willing.received());
    }
    // Too short a list would let the loops below pass without having tested much.
    ASSERT_GT(steps.size(), 10u);
    journal::Journal watched(journalFile(), {});
    // The command killed once it is at the step, its record written so far.
    auto killAt = [&](const Step& step) {
        SCOPED_TRACE(step.verb + " " + std::to_string(step.occurrence));
        std::atomic<bool> reached{false};
        // Gives no reply and raises reached when the server gets to the step. The command is then
        // stuck at a known place until it is killed.
        const Answer hold{{}, false, false, true, [&reached] { reached = true; }};
        auto seen = std::make_shared<std::map<std::string, int>>();
        ScriptedServer server(step.verb == "greeting" ? hold : ScriptedServer::greeting220(),
                              [&, seen](const Received& r) {
                                  const std::string verb = verbOf(r);
                                  // The counter is raised only when the verb matches, because &&
                                  // stops at the first false operand. For the greeting step no
                                  // command matches, and the held greeting alone stops the send.
                                  if (verb == step.verb && ++(*seen)[verb] == step.occurrence) {
                                      return hold;
                                  }
                                  return ScriptedServer::willing(r);
                              });
        command.store(emailKey(server.address()));
        // The newest id before this run. The complete send above has left an entry, so back() has
        // something to return.
        const std::int64_t before = watched.entries().back().id;
        const auto run = command.run(
            {"--subject", "Hi", "--text", kThreeParts, "0501234567"}, {}, [&](QProcess& process) {
                // Its confirmations written, as far as the server took the parts.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        // Reaching the step is not enough: the server may be at the second RSET
                        // before the command has written that part 1 was confirmed. The newer id
                        // makes sure that the entry is the one of this run.
                        const auto last = watched.entries().back();
                        return reached && last.id > before &&
                               static_cast<int>(last.confirmed.size()) == step.confirmed;
                    },
                    10000));
                process.kill();
            });
        // What the fixture's run gives as the status for a command that was killed and did not
        // exit by itself.
        EXPECT_EQ(run.status, -1);
        return watched.entries().back().id;
    };
    std::map<std::int64_t, Step> killed;
    for (const Step& step : steps) {
        killed[killAt(step)] = step;
    }
    for (const auto& [id, step] : killed) {
        // The result is still empty, so it is the window's start below that turns these sends into
        // interrupted ones.
        EXPECT_EQ(watched.find(id)->result, "");
    }

    // Starting the window marks the killed sends. They are reported together in one message, with
    // their number, and not one by one.
    TfmMain& main = startEmailSend(fixture, QStringLiteral("0501234567"));
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(
        fixture.reporter.reports[0].text,
        "Прервалось отправок: " + std::to_string(steps.size()) + "; их можно дослать из журнала");
    const auto entries = recorded();
    for (const auto& [id, step] : killed) {
        SCOPED_TRACE(step.verb + " " + std::to_string(step.occurrence));
        const journal::Entry& entry = *entryFor(entries, id);
        EXPECT_EQ(entry.result, journal::kInterrupted);
        EXPECT_EQ(static_cast<int>(entry.confirmed.size()), step.confirmed);
        // The part after the confirmed ones is in doubt: one confirmed part gives {2}, and three
        // give the empty set. The same is expected of a kill before that part's body was sent,
        // even at the greeting, where part 1 is in doubt.
        EXPECT_EQ(entry.doubtful,
                  step.confirmed < 3 ? std::set<int>{step.confirmed + 1} : std::set<int>{});
        // With all three parts confirmed there is no rest to send, so it must be refused; with
        // fewer it must be allowed.
        EXPECT_EQ(journal::restRefusal(entry).has_value(), step.confirmed == 3);
    }

    // The rest of one killed in part 2's body, then of one killed in part 1's:
    // the part in the server's hands sent again, then left out.
    ScriptedServer willing(ScriptedServer::greeting220(), ScriptedServer::willing);
    // The rests must go to this server, since the ones the killed commands talked to are gone with
    // their killAt calls.
    fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(willing.address()));
    journal::Journal shown(journalFile(), {});
    TfmJournal& window = *fixture.program->fmJournal();
    const struct {
        int occurrence;  // of the body the command was killed in
        bool again;      // the user's answer
    } rests[] = {{2, true}, {1, false}};
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.occurrence);
        // Finds the send that was killed in the wanted body; 0 stays if there is none, and the row
        // search below then fails the test.
        std::int64_t id = 0;
        for (const auto& [each, step] : killed) {
            if (step.verb == "." && step.occurrence == rest.occurrence) {
                id = each;
            }
        }
        const std::size_t before = willing.bodies().size();
        // Questions and defaults pile up in the reporter, so they are emptied for each round to
        // make the counts below hold.
        fixture.reporter.questions.clear();
        fixture.reporter.defaults.clear();
        fixture.reporter.answer = rest.again;
        window.setJournal(&shown);
        window.show();
        auto* model = static_cast<JournalModel*>(window.tvSends->model());
        int row = 0;
        // The row is looked up by id, so the test does not depend on the order in which the window
        // shows the sends. Past the last row entryAt gives null, which ends the search and is
        // caught by the assertion.
        while (model->entryAt(row) && model->entryAt(row)->id != id) {
            ++row;
        }
        ASSERT_TRUE(model->entryAt(row));
        const QString doubtful = QString::number(rest.occurrence);
        EXPECT_EQ(model->index(row, JournalModel::kResult).data().toString(),
                  QStringLiteral("прервано; часть %1 могла дойти").arg(doubtful));
        window.tvSends->setCurrentIndex(model->index(row, 0));
        ASSERT_TRUE(window.sbRest->isEnabled());
        window.sbRest->click();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
        ASSERT_EQ(fixture.reporter.questions.size(), 1u);
        EXPECT_NE(fixture.reporter.questions[0].find("Часть " + doubtful.toStdString() + " "),
                  std::string::npos)
            << fixture.reporter.questions[0];
        // The question is asked once and offers true as its default, whichever answer the test is
        // about to give.
        EXPECT_EQ(fixture.reporter.defaults, std::vector<bool>{true});
        // Part 2 again when the user says so, part 1 never; part 3 in both.
        const std::vector<std::string> bodies = willing.bodies();
        // Both rounds send two parts, for different reasons. In the first, part 1 is confirmed and
        // the doubtful part 2 goes again with part 3; in the second, the doubtful part 1 is left
        // out and parts 2 and 3 remain.
        ASSERT_EQ(bodies.size(), before + 2);
        EXPECT_NE(bodies[before].find(std::string(147, 'b')), std::string::npos);
        EXPECT_NE(bodies[before + 1].find(std::string(147, 'c')), std::string::npos);
    }

    // One killed while the window runs: told when the journal is opened.
    fixture.reporter.reports.clear();
    // Even a command killed at the last step, with every part confirmed, leaves an entry without a
    // result and is counted as interrupted.
    killAt(steps.back());
    // Set before the journal is opened, because the dialog holds N4Click until it is closed; the
    // timer closes it from inside its event loop.
    QTimer::singleShot(100ms, &window, &QDialog::reject);
    main.N4Click();
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text,
              "Прервалось отправок: 1; их можно дослать из журнала");
    fixture.stop();
}

}  // namespace
