/*
 * Runs sends from the main window against local scripted servers, then opens the journal's SQLite
 * file separately and compares what was kept with what the server accepted. One fixture works
 * through the e-mail gate, the other through the web gate, which sends its parts in reverse. Tests
 * of start-up put a prepared file or setting in place before start(), because the program prunes,
 * reports or sets aside the journal while it starts. Tests that start the program several times
 * stop it between passes, so that each pass begins with a file of its own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "journal/logic/journal.h"
#include "phonebook/logic/phone_book.h"
#include "servers/capture_server.h"
#include "servers/scripted_server.h"
#include "servers/smtp_faults.h"
#include "settings/options.h"
#include "support/email_send.h"
#include "support/gate.h"
#include "support/program_fixture.h"
#include "ui/radio_group.h"
#include "ui/win_text.h"

using namespace std::chrono_literals;

namespace {

// The window's sends as the journal keeps them.
class JournalWindow : public ::testing::Test {
protected:
    TfmMain& start() {
        TfmMain& main = startEmailSend(fixture, QStringLiteral("050 123-45-67"));
        // The length is a multiple of 147 so that the text splits into as many parts as the fault
        // scripts count on; the tests below expect three.
        setEditorText(main.mmOutput, std::string(147 * smtp_faults::kParts, 'm'));
        return main;
    }
    // Takes the server's address into the host box just before the click, so a test can start the
    // program first and choose its server later. The send is over when the button has its idle
    // caption again.
    void sendThrough(TfmMain& main, const ScriptedServer& server) {
        fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(server.address()));
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&main] { return main.sbSend->text() == QStringLiteral("Отправить"); }, 10000));
    }
    std::filesystem::path journalFile() const { return fixture.dataFile("journal.sqlite"); }
    // Reads through a second Journal on the same file, so the entries come from the disk and not
    // from what the window remembers.
    std::vector<journal::Entry> recorded() { return journal::Journal(journalFile(), {}).entries(); }
    std::vector<std::string> reportTexts() const {
        std::vector<std::string> texts;
        for (const auto& report : fixture.reporter.reports) {
            texts.push_back(report.text);
        }
        return texts;
    }
    // A journal of a version this program does not know.
    void writeNewerJournal() {
        sqlite3* db = nullptr;
        sqlite3_open(journalFile().c_str(), &db);
        // SQLite keeps user_version in the header of the file, so this one statement makes a valid
        // database that has no tables and a version of 99.
        sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    ProgramFixture fixture;
};

TEST_F(JournalWindow, PartTwoOfThreeRefusedLeavesPartOneConfirmed) {
    // The phone book must be there before the start. It holds the number as bare digits while the
    // box has "050 123-45-67"; the entry still gets the contact's name, and keeps the number as it
    // was typed.
    fixture.writeData("DIvore.adr", phone_record::encode({"\xc8\xe2\xe0\xed", "", "0501234567"}));
    TfmMain& main = start();
    // A line with a single "." ends a message in SMTP. Refusing the second one lets part 1 through
    // and fails part 2 after its text has gone out.
    smtp_faults::Case refused{"part 2 refused",
                              ScriptedServer::greeting220(),
                              {{".", 2, smtp_faults::reply("554 no")}},
                              smtp_faults::kSend,
                              1};
    ScriptedServer server(refused.greeting, smtp_faults::script(refused));
    sendThrough(main, server);

    EXPECT_EQ(reportTexts(), std::vector<std::string>{smtp_faults::kSend});
    auto entries = recorded();
    // The whole send is one entry with its parts inside, and part 3 is listed although the send
    // failed before it was confirmed.
    ASSERT_EQ(entries.size(), 1u);
    const journal::Entry& entry = entries[0];
    EXPECT_EQ(entry.number, "050 123-45-67");
    EXPECT_EQ(entry.name, "Иван");
    EXPECT_EQ(entry.gate, "email");
    EXPECT_EQ(entry.operatorDomain, "sms.umc.com.ua");
    EXPECT_EQ(entry.subject, "Hi");
    ASSERT_EQ(entry.parts.size(), 3u);
    // Labels count from 1 and indexes from 0, so parts[1] is part 2, and the 1 in the confirmed
    // set is a label.
    EXPECT_EQ(entry.parts[1].label, 2);
    EXPECT_EQ(entry.parts[1].subject, "H2");
    EXPECT_EQ(entry.confirmed, std::set<int>{1});
    EXPECT_EQ(entry.result, std::string("ошибка: ") + smtp_faults::kSend);
    EXPECT_LE(std::abs(entry.time - static_cast<std::int64_t>(std::time(nullptr))), 60);
    struct stat st {};
    ASSERT_EQ(::stat(journalFile().c_str(), &st), 0);
    // The journal holds numbers and message texts, so its owner alone may read or write it. The
    // mask drops the file type bits from st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(JournalWindow, SwitchedOffNothingIsRecorded) {
    TfmMain& main = start();
    // Cleared after the start, so the missing file at the end also shows that starting the program
    // does not create one.
    fixture.program->fmOptions()->cbJournal->setChecked(false);
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    sendThrough(main, server);
    EXPECT_EQ(server.bodies().size(), 3u);
    EXPECT_TRUE(fixture.reporter.reports.empty());
    EXPECT_FALSE(std::filesystem::exists(journalFile()));
}

// The send goes on all the same; the user hears of the journal at start and
// when the send is over.
TEST_F(JournalWindow, AJournalThatCannotBeWrittenNeverStopsASend) {
    writeNewerJournal();
    TfmMain& main = start();
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(reportTexts()[0].find("более новой версией"), std::string::npos);
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    sendThrough(main, server);
    EXPECT_EQ(server.bodies().size(), 3u);
    ASSERT_EQ(fixture.reporter.reports.size(), 2u);
    EXPECT_NE(reportTexts()[1].find("не записан"), std::string::npos) << reportTexts()[1];
}

TEST_F(JournalWindow, StartUpRemovesRecordsOlderThanTheChosenDays) {
    {
        // The inner block closes this journal before the program opens the file. With a limit of
        // 30 days the entry aged 40 must go and the one aged 10 must stay; each carries its age as
        // its number, which tells them apart afterwards.
        journal::Journal journal(journalFile(), {});
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        for (std::int64_t age : {40, 10}) {
            journal::Entry entry;
            entry.time = now - age * 24 * 60 * 60;
            entry.number = std::to_string(age);
            ASSERT_TRUE(journal.add(entry));
        }
    }
    RegKey stored;
    stored.set("LastPhone", std::string("0501234567"));
    stored.set("JournalDays", std::uint32_t{30});
    ASSERT_TRUE(fixture.store.close(stored));
    start();
    auto entries = recorded();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, "10");
}

// Rows stepped by every connection opened while it lives.
class RowCount {
public:
    // SQLite runs a registered auto extension for every connection opened from then on in the
    // process, so this object has to exist before start(). The count is static because the
    // callbacks get no object, and it is set to zero here for each new measurement.
    RowCount() {
        rows_ = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&RowCount::traced));
    }
    ~RowCount() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&RowCount::traced)); }
    int rows() const { return rows_; }

private:
    // Runs once for each new connection and turns on its row trace. It must return SQLITE_OK,
    // since an error here would make the opening of the connection fail.
    static int traced(sqlite3* db, char**, const void*) {
        sqlite3_trace_v2(
            db, SQLITE_TRACE_ROW,
            [](unsigned, void*, void*, void*) {
                ++rows_;
                return 0;
            },
            nullptr);
        return SQLITE_OK;
    }
    // Atomic, since a connection may be stepped on a thread other than the test's.
    static inline std::atomic<int> rows_{0};
};

// One open phone message of today among closed ones of every gate.
void writeJournal(const std::filesystem::path& file, int closed) {
    {
        // Journal creates the tables that the plain SQL below fills, and the block closes it
        // first. The entry has a message id but no final delivery state, which keeps it open.
        journal::Journal journal(file, {});
        journal::Entry entry;
        entry.time = static_cast<std::int64_t>(std::time(nullptr));
        entry.gate = "phone";
        auto id = journal.add(entry);
        ASSERT_TRUE(id);
        ASSERT_TRUE(journal.note(*id, {journal::kMessageIdNote, "open", {}}));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The recursive query counts i from 1 to `closed` and dates row i by i seconds before now.
    // Even rows are of the phone gate and odd ones of the e-mail gate: 10 rows give five of each,
    // all delivered.
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(closed) +
        ") INSERT INTO sends(time_utc, number, name, gate, operator, subject, text, result,"
        " message_id, delivery_state) SELECT strftime('%s', 'now') - i, i, '',"
        " CASE i % 2 WHEN 0 THEN 'phone' ELSE 'email' END, '', '', 'x', 'отправлено',"
        " 'm' || i, 'Delivered' FROM n";
    ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(JournalWindow, StartUpReadsNoMoreOfALongJournalThanOfAShortOne) {
    std::vector<int> read;
    for (int closed : {10, 5000}) {
        std::filesystem::remove(journalFile());
        writeJournal(journalFile(), closed);
        // Built after the file is filled, so that only rows read from here on are counted. Equal
        // counts for 10 and 5000 closed messages show that start-up does not go through the closed
        // ones.
        RowCount count;
        start();
        read.push_back(count.rows());
        fixture.stop();
    }
    EXPECT_EQ(read[0], read[1]);
}

TEST_F(JournalWindow, ACorruptJournalIsSetAsideOnlyByTheOneRunningCopy) {
    // The order matters: the sole copy leaves journal.sqlite.bad behind, so the pass that expects
    // no such file has to come first.
    for (bool soleCopy : {false, true}) {
        SCOPED_TRACE(soleCopy);
        fixture.writeData("journal.sqlite", std::string(4096, '#'));
        fixture.reporter.reports.clear();
        fixture.soleCopy = soleCopy;
        start();
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        EXPECT_NE(reportTexts()[0].find("повреждён"), std::string::npos);
        EXPECT_EQ(std::filesystem::exists(fixture.dataFile("journal.sqlite.bad")), soleCopy);
        fixture.stop();
    }
    // The file set aside keeps its bytes unchanged.
    EXPECT_EQ(fileio::readFile(fixture.dataFile("journal.sqlite.bad")), std::string(4096, '#'));
}

// The worldwide web gate sends the last part first: the journal keeps the parts in the
// order they went out and the confirmed ones as a set.
class JournalWebWindow : public ::testing::Test {
protected:
    TfmMain& start() {
        fixture.writeSettings(
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
            "\"LastPhone\"=\"0501234567\"\r\n\"Numeric\"=dword:00000001\r\n"
            "\"Gate\"=dword:00000002\r\n\"OrbisHost\"=\"" +
            server.address() + "\"\r\n");
        fixture.start();
        TfmMain& main = *fixture.program->fmMain();
        // Limits well inside the ten seconds that send() waits.
        main.setHttpLimits({2s, 5s});
        main.edTel->setText(QStringLiteral("0501234567"));
        return main;
    }
    static void send(TfmMain& main) {
        main.sbSend->click();
        EXPECT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }
    std::vector<journal::Entry> recorded() {
        return journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries();
    }

    // Declared before the fixture, so it is destroyed after it and outlives the program that talks
    // to it.
    CaptureServer server;
    ProgramFixture fixture;
};

TEST_F(JournalWebWindow, TheLastPartGoesFirstAndTheSetKeepsWhatArrived) {
    struct Case {
        const char* name;
        std::vector<CaptureServer::Answer> answers;
        std::vector<int> labels;
        std::set<int> confirmed;
        std::string result;
    };
    // The labels are 3, 2, 1 in both cases, because the parts are listed even when the send breaks
    // off. In the second case part 3 is accepted and part 2 gets the 400, so the confirmed set is
    // {3} and not a run that starts at 1.
    const Case cases[] = {
        {"all three",
         {CaptureServer::status(200), CaptureServer::status(200), CaptureServer::status(200)},
         {3, 2, 1},
         {1, 2, 3},
         "отправлено"},
        {"the second post refused",
         {CaptureServer::status(200), CaptureServer::status(400)},
         {3, 2, 1},
         {3},
         "ошибка: Произошла ошибка при отправке SMS\nответ сервера: HTTP/1.0 400 Test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find the first one's entry as well.
        std::filesystem::remove(fixture.dataFile("journal.sqlite"));
        TfmMain& main = start();
        setEditorText(main.mmOutput, std::string(300, 'x'));
        server.script(c.answers);
        send(main);
        auto entries = recorded();
        ASSERT_EQ(entries.size(), 1u);
        std::vector<int> labels;
        for (const auto& part : entries[0].parts) {
            labels.push_back(part.label);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(entries[0].gate, "orbis");
        EXPECT_EQ(entries[0].confirmed, c.confirmed);
        EXPECT_EQ(entries[0].result, c.result);
        fixture.stop();
    }
}

}  // namespace
