/*
 * Drives the journal window over a real SQLite journal file and checks what it shows and what its
 * buttons do. A test writes its records through one journal handle, lets the window read them
 * through another, presses keys and buttons, and then reads the file again through a fresh handle,
 * so the stored records are judged and not only the view. The tests that send the rest of an
 * interrupted message also run a scripted mail server or an HTTP capture server, and compare what
 * reached it with the parts kept in the first record. The fixtures build on one another: the plain
 * journal, then an e-mail send of five parts, then a send to several recipients. Session, program
 * and reporter live in the shared fixture, so a test that needs settings or a composed message
 * prepares them before it opens the window.
 */
#include "journal/journal_window.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <thread>

#include "app/program.h"
#include "app/smsmain.h"
#include "gates/logic/gate_table.h"
#include "journal/journal_model.h"
#include "servers/capture_server.h"
#include "servers/scripted_server.h"
#include "servers/smtp_faults.h"
#include "settings/options.h"
#include "support/email_send.h"
#include "support/in_language.h"
#include "support/program_fixture.h"
#include "ui/win_text.h"

using namespace std::chrono_literals;

namespace {

// A complete one-part e-mail send: part 1 is its only part and is confirmed, so nothing is left to
// send. Tests take it as a base and overwrite just the fields they are about.
journal::Entry sent(const std::string& number, const std::string& name, const std::string& text) {
    journal::Entry entry;
    // The same second for every record, so the order the tests expect follows the order of writing
    // and not the clock.
    entry.time = 1766710000;
    entry.number = number;
    entry.name = name;
    entry.gate = "email";
    entry.operatorDomain = "sms.umc.com.ua";
    entry.subject = "Тема";
    entry.text = text;
    entry.parts = {{1, "x", ""}};
    entry.confirmed = {1};
    entry.result = journal::kSent;
    return entry;
}

std::vector<std::string> numbersIn(const std::vector<journal::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& entry : entries) {
        out.push_back(entry.number);
    }
    return out;
}

// Typed as a keyboard layout would, Cyrillic too.
void type(QWidget* box, const QString& text) {
    for (QChar c : text) {
        // The character travels as the event's text with an unknown key code, so letters with no
        // key constant reach the box too.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The journal window over a journal the test writes, with the program around it.
class SendJournal : public ::testing::Test {
protected:
    std::filesystem::path journalFile() const { return fixture.dataFile("journal.sqlite"); }
    // Adds to whatever the file already holds, so a second call puts newer records on top. The
    // handle closes on return. A failed ASSERT leaves this helper only, and the calling test goes
    // on.
    void write(const std::vector<journal::Entry>& entries) {
        journal::Journal journal(journalFile(), {});
        for (const auto& entry : entries) {
            ASSERT_TRUE(journal.add(entry));
        }
    }
    // Starts the program only if there is no session yet, so a test may write settings or compose
    // a message first. Each call gives the window a new handle on the file and shows it again,
    // which also serves to reopen a window that a button has hidden.
    TfmJournal& open() {
        if (!fixture.session) {
            fixture.start();
        }
        shown = std::make_unique<journal::Journal>(journalFile(), journal::Journal::Options{});
        TfmJournal& window = *fixture.program->fmJournal();
        window.setJournal(shown.get());
        window.show();
        window.activateWindow();
        // Keyboard focus goes to the active window, so the tests that send keys need this wait.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
        return window;
    }
    // The recipient column from top to bottom, covering only the rows the model holds at the
    // moment. The newest record comes first.
    static QStringList recipients(TfmJournal& window) {
        QStringList out;
        for (int row = 0; row < window.tvSends->model()->rowCount(); ++row) {
            out << window.tvSends->model()->index(row, JournalModel::kRecipient).data().toString();
        }
        return out;
    }
    // Reads the file through a temporary handle of its own, independent of the window. The oldest
    // record comes first, the reverse of the window's rows, so the first one written is at index
    // 0.
    std::vector<journal::Entry> recorded() { return journal::Journal(journalFile(), {}).entries(); }

    ProgramFixture fixture;
    // Owned here and lent to the window as a plain pointer, so it has to live as long as the
    // window reads from it.
    std::unique_ptr<journal::Journal> shown;
};

// The stored results and states are Russian; the window shows them in its language.
TEST_F(SendJournal, TheResultsAndStatesShowInTheWindowsLanguage) {
    InLanguage language("en");
    journal::Entry failed = sent("+380501111111", "", "a");
    failed.result = journal::failedResult("Произошла ошибка при отправке SMS");
    journal::Entry stopped = sent("+380502222222", "", "b");
    stopped.result = journal::kStopped;
    // A state is a followed gate's word: the phone's here.
    stopped.gate = "phone";
    stopped.deliveryState = "Delivered";
    journal::Entry interrupted = sent("+380503333333", "", "c");
    interrupted.result = journal::kInterrupted;
    // The only part is moved from confirmed to doubtful, which is what makes the result cell add
    // that part 1 may have arrived.
    interrupted.confirmed = {};
    interrupted.doubtful = {1};
    interrupted.gate = "phone";
    interrupted.deliveryState = "Cancelled";
    // The recipient's error kept whole beside the state, its markup no markup, cut in the cell.
    journal::Entry undelivered = sent("+380504444444", "<b>Іван</b>\t", "d");
    undelivered.gate = "phone";
    undelivered.deliveryState = "Failed";
    undelivered.deliveryError = "<b>x</b><img src=x>\n" + std::string(300, 'e');
    // Written oldest first, so the rows come out reversed: stopped in row 0, failed in row 1,
    // interrupted in row 2 and undelivered in row 3.
    write({undelivered, interrupted, failed, stopped});
    TfmJournal& window = open();
    const QAbstractItemModel& model = *window.tvSends->model();
    EXPECT_EQ(model.headerData(JournalModel::kResult, Qt::Horizontal).toString(), "Result");
    EXPECT_EQ(model.index(0, JournalModel::kResult).data().toString(), "stopped");
    EXPECT_EQ(model.index(0, JournalModel::kDelivery).data().toString(), "Delivered");
    EXPECT_EQ(model.index(0, JournalModel::kParts).data().toString(), "1 of 1");
    EXPECT_EQ(model.index(1, JournalModel::kResult).data().toString(),
              "error: An error occurred while sending the SMS");
    EXPECT_EQ(model.index(2, JournalModel::kResult).data().toString(),
              "interrupted; part 1 may have arrived");
    EXPECT_EQ(model.index(2, JournalModel::kDelivery).data().toString(), "Cancelled on the phone");
    // The cell holds 200 characters of the error: 19 of markup and 181 of the 300 letters. The
    // line break between them is dropped, as the tab after the name is in the recipient cell
    // below.
    EXPECT_EQ(model.index(3, JournalModel::kDelivery).data().toString(),
              QString::fromStdString("Not delivered: <b>x</b><img src=x>" + std::string(181, 'e')));
    EXPECT_EQ(model.index(3, JournalModel::kRecipient).data().toString(),
              "<b>Іван</b>, +380504444444");
    EXPECT_EQ(recorded().front().deliveryError, undelivered.deliveryError);
}

// A time no reader of the language misreads, the month by its name; the stored time stays.
TEST_F(SendJournal, TheTimeShowsInTheWindowsLanguage) {
    journal::Entry entry = sent("+380501111111", "", "a");
    // Built from local time, and the model shows local time again, so 16:54 is expected whatever
    // zone the test runs in.
    entry.time = QDateTime(QDate(2027, 1, 3), QTime(16, 54)).toSecsSinceEpoch();
    write({entry});
    journal::Journal journal(journalFile(), {});
    for (const auto& [language, shown] :
         {std::pair{"ru", "3 янв. 2027 16:54"}, std::pair{"en", "3 Jan 2027 16:54"},
          std::pair{"uk", "3 січ. 2027 16:54"}}) {
        InLanguage in(language);
        // A new model in each round, made and read while that round's language is in force.
        JournalModel model(gates::gateTable(), nullptr);
        model.reset(&journal, {});
        EXPECT_EQ(model.index(0, JournalModel::kTime).data().toString().toStdString(), shown);
    }
    EXPECT_EQ(recorded().front().time, entry.time);
}

TEST_F(SendJournal, TheSearchFindsNumberNameAndTextInEitherCase) {
    write({sent("+380501111111", "Иван Петров", "Hello World"),
           sent("+380672222222", "", "Встреча ЗАВТРА")});
    TfmJournal& window = open();
    // The later record is on top. One with a name shows it before the number, one without shows
    // the number alone.
    EXPECT_EQ(recipients(window), (QStringList{"+380672222222", "Иван Петров, +380501111111"}));
    // The pieces match anywhere, not just at the start of a word: 0672 lies inside +380672222222,
    // and the single letter в is found in both records, in Встреча and in Иван. The case with no
    // match has to stay last, because the checks after the loops rely on the empty table it
    // leaves.
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"hello", {"Иван Петров, +380501111111"}},
        {"WORLD", {"Иван Петров, +380501111111"}},
        {"завтра", {"+380672222222"}},
        {"ВСТРЕЧА", {"+380672222222"}},
        {"иВАН", {"Иван Петров, +380501111111"}},
        {"0672", {"+380672222222"}},
        {"в", {"+380672222222", "Иван Петров, +380501111111"}},
        {"ИВ", {"Иван Петров, +380501111111"}},
        {"nobody", {}},
    };
    // Found once typing pauses, or at once at Enter.
    for (bool enter : {false, true}) {
        for (const auto& c : cases) {
            window.edSearch->clear();
            type(window.edSearch, QString::fromUtf8(c.typed));
            if (enter) {
                QTest::keyClick(window.edSearch, Qt::Key_Return);
            }
            // The answer comes some time after the typing, so the wait keeps events running until
            // the table matches. Whole lists are compared, so the order counts as well.
            EXPECT_TRUE(QTest::qWaitFor([&] { return recipients(window) == c.found; }, 5000))
                << c.typed << ": " << recipients(window).join('|').toStdString();
        }
    }
    // Nothing found, nothing to act on.
    EXPECT_FALSE(window.sbEditor->isEnabled());
    EXPECT_FALSE(window.sbDelete->isEnabled());
}

// One or two letters: the newest found first, the next ones when asked for.
TEST_F(SendJournal, AShortSearchShowsTheNewestFoundAndMoreOnRequest) {
    // If the limit were 100, there would be 230 records with 115 matches, the even numbers. The
    // first answer would run from 230 down to 230 - 2 * 99 = 32, leaving 15 matches for the
    // button, the last of them number 2.
    const int most = TfmJournal::kShortFound;
    // Every other one found: the first showing some fifteen short.
    const int records = 2 * (most + 15);
    { journal::Journal journal(journalFile(), {}); }
    // The journal opened and closed just above has created the tables. The rows then go in through
    // a plain SQLite connection, in one transaction.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(journalFile().c_str(), &db), SQLITE_OK);
    // Inserting past the journal means the search table has to be filled here too, with rowid
    // equal to the record's id, or nothing would be found. The folded text is already in lower
    // case, while the test types a capital Ю, so the search has to fold what is typed.
    const std::string fill =
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(records) +
        ") INSERT INTO sends(time_utc, number, name, gate, operator, subject, text, result)"
        " SELECT 1766710000, i, '', 'email', '', '', CASE i % 2 WHEN 0 THEN 'юг' ELSE 'x' END,"
        " 'отправлено' FROM n;"
        "INSERT INTO sends_search(rowid, folded) SELECT id, number || ' ' || text FROM sends;"
        "COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    TfmJournal& window = open();
    type(window.edSearch, QStringLiteral("Ю"));
    // The button for more appears only with the answer, so its visibility also tells that the
    // search is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.sbMore->isVisible(); }, 5000));
    QStringList found = recipients(window);
    ASSERT_EQ(found.size(), most);
    EXPECT_EQ(found.front(), QString::number(records));
    EXPECT_EQ(found.back(), QString::number(records - 2 * (most - 1)));
    // Scrolled to the end, the table reads no more by itself.
    window.tvSends->scrollToBottom();
    // Lets any loading that the scroll might have set off happen before the rows are counted.
    QApplication::processEvents();
    EXPECT_EQ(window.tvSends->model()->rowCount(), most);
    QTest::mouseClick(window.sbMore, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.sbMore->isVisible(); }, 5000));
    // Half of the records are even, so this is every match: the first batch plus the fifteen left
    // over.
    EXPECT_EQ(window.tvSends->model()->rowCount(), records / 2);
    EXPECT_EQ(recipients(window).back(), "2");
    // A send recorded meanwhile shows first, the search read again on its thread.
    write({sent("+380509999999", "", "Юбилей")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return recipients(window).front() == "+380509999999"; },
                                3 * TfmJournal::kPollMs));
}

TEST_F(SendJournal, ToTheEditorPutsTheRecordBackIntoTheMainWindow) {
    write({sent("0501234567", "", "Текст\r\nвторой строки"), sent("0670000000", "", "другой")});
    TfmJournal& window = open();
    window.tvSends->setFocus();
    // The later record is in row 0 and is the current one, so one step down chooses the record
    // written first.
    QTest::keyClick(window.tvSends, Qt::Key_Down);
    QTest::mouseClick(window.sbEditor, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    TfmMain& main = *fixture.program->fmMain();
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0501234567"));
    // The record stores the operator's domain, and the main window shows the operator that belongs
    // to it. The text below likewise comes back with plain line feeds in place of the stored CR
    // LF.
    EXPECT_EQ(main.cbProvide->currentText(), QStringLiteral("UMC"));
    EXPECT_EQ(main.edSabject->text(), QStringLiteral("Тема"));
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Текст\nвторой строки"));
}

TEST_F(SendJournal, DeleteRemovesTheChosenRecordAndClearingAsksFirst) {
    write({sent("1", "", "a"), sent("2", "", "b"), sent("3", "", "c")});
    TfmJournal& window = open();
    window.tvSends->setFocus();
    // The rows are 3, 2, 1, so one step down chooses 2. Deleting it moves 1 into its row, and that
    // is the record the Delete key removes later, leaving only 3.
    QTest::keyClick(window.tvSends, Qt::Key_Down);
    QTest::mouseClick(window.sbDelete, Qt::LeftButton);
    EXPECT_EQ(recipients(window), (QStringList{"3", "1"}));
    // The row below takes the deleted one's place; the Delete key in the
    // table removes it too, not in the search box.
    QTest::keyClick(window.edSearch, Qt::Key_Delete);
    EXPECT_EQ(recipients(window), (QStringList{"3", "1"}));
    window.tvSends->setFocus();
    QTest::keyClick(window.tvSends, Qt::Key_Delete);
    EXPECT_EQ(numbersIn(recorded()), (std::vector<std::string>{"3"}));

    // The reply the reporter gives to the next question. With a refusal the clearing must leave
    // the record in place.
    fixture.reporter.answer = false;
    QTest::mouseClick(window.sbClear, Qt::LeftButton);
    // One question in all, so the two deletions before it asked nothing.
    EXPECT_EQ(fixture.reporter.questions.size(), 1u);
    EXPECT_EQ(recorded().size(), 1u);
    fixture.reporter.answer = true;
    QTest::mouseClick(window.sbClear, Qt::LeftButton);
    EXPECT_TRUE(recorded().empty());
    EXPECT_TRUE(recipients(window).isEmpty());
    EXPECT_FALSE(window.sbClear->isEnabled());
}

}  // namespace

namespace {

// Labels keep the numbering of the whole message, so the rest of a five-part send reads 3, 4, 5
// and not 1, 2, 3.
std::vector<int> labelsOf(const journal::Entry& entry) {
    std::vector<int> out;
    for (const auto& part : entry.parts) {
        out.push_back(part.label);
    }
    return out;
}

// A send that ended at part 3 of 5, then its rest through the journal.
class SendTheRest : public SendJournal {
protected:
    // Starts the program with the e-mail gate and puts a message for one number into the main
    // window, without sending it. It has to come before anything here that uses the session or the
    // main window.
    TfmMain& compose() {
        TfmMain& main = startEmailSend(fixture, QStringLiteral("0501234567"));
        // Each part its own letter.
        std::string text;
        // 147 characters of each of five letters, 735 in all, which the gate splits into five
        // parts. A part's text is therefore not found in any other part, and the tests can tell
        // exactly which ones went out.
        for (char letter : std::string("abcde")) {
            text += std::string(147, letter);
        }
        setEditorText(main.mmOutput, text);
        return main;
    }
    // Points the mail host in the options window at the given server. Call it after the program
    // has started and before the send, and keep the server alive until the send is over.
    void through(const ScriptedServer& server) {
        fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(server.address()));
    }
    // Waits with events running, for ten seconds at most. As in the other helpers, a failed ASSERT
    // ends only this function.
    void waitForTheSend() {
        TfmMain& main = *fixture.program->fmMain();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }
};

TEST_F(SendTheRest, AfterAPartRefusedOrStoppedPutsExactlyTheRestOnTheWire) {
    for (bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "refused");
        // Each round starts without a journal, so the first record read back belongs to this round
        // and the later count of two holds.
        std::filesystem::remove(journalFile());
        TfmMain& main = compose();
        if (stopped) {
            // The record a send stopped after its second part leaves.
            ScriptedServer dry(ScriptedServer::greeting220(), ScriptedServer::willing);
            through(dry);
            journal::Entry entry = sent("0501234567", "", "");
            // The parts come from the gate itself, made from the composed message, so they have
            // the same subjects and texts as a real send and can be compared with what the server
            // receives.
            gates::Outgoing composed = main.outgoing();
            entry.parts =
                gates::makeGate(fixture.session->gates[0], main.currentSettings())->parts(composed);
            entry.confirmed = {1, 2};
            entry.result = journal::kStopped;
            write({entry});
        } else {
            // The dot that ends the third letter is answered with 554. The server has then
            // received three bodies, but only parts 1 and 2 count as confirmed.
            ScriptedServer refusing(ScriptedServer::greeting220(),
                                    smtp_faults::script({"part 3 refused",
                                                         ScriptedServer::greeting220(),
                                                         {{".", 3, smtp_faults::reply("554 no")}},
                                                         smtp_faults::kSend,
                                                         2}));
            through(refusing);
            QTest::mouseClick(main.sbSend, Qt::LeftButton);
            waitForTheSend();
            EXPECT_EQ(refusing.bodies().size(), 3u);
        }
        // Both ways lead to the same record, five parts with the first two confirmed, so one set
        // of checks serves them from here on.
        const journal::Entry first = recorded().at(0);
        ASSERT_EQ(first.parts.size(), 5u);
        EXPECT_EQ(first.confirmed, (std::set<int>{1, 2}));

        ScriptedServer willing(ScriptedServer::greeting220(), ScriptedServer::willing);
        through(willing);
        TfmJournal& window = open();
        ASSERT_TRUE(window.sbRest->isEnabled());
        QTest::mouseClick(window.sbRest, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        waitForTheSend();

        const std::vector<std::string> bodies = willing.bodies();
        ASSERT_EQ(bodies.size(), 3u);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // The rest begins at part 3, which has index 2: body 0 is compared with part 3 and
            // body 2 with part 5.
            const gates::Part& part = first.parts[i + 2];
            EXPECT_NE(bodies[i].find("Subject: " + part.subject + "\r\n"), std::string::npos)
                << bodies[i];
            EXPECT_NE(bodies[i].find(part.text), std::string::npos) << bodies[i];
            EXPECT_EQ(bodies[i].find(first.parts[0].text), std::string::npos);
        }
        const auto records = recorded();
        ASSERT_EQ(records.size(), 2u);
        // The rest is a record of its own that names the one it continues, and it lists only the
        // parts it carried.
        EXPECT_EQ(records[1].follows, first.id);
        EXPECT_EQ(labelsOf(records[1]), (std::vector<int>{3, 4, 5}));
        EXPECT_EQ(records[1].confirmed, (std::set<int>{3, 4, 5}));
        EXPECT_EQ(records[1].result, journal::kSent);
        // Nothing is left to send of either.
        open();
        // Row 0 is the record of the rest, whose parts are all confirmed.
        EXPECT_FALSE(window.sbRest->isEnabled());
        // Row 1 is the first record. Parts 3 to 5 were not confirmed in it, but the record that
        // follows it carries them, so it has nothing left to offer either.
        window.tvSends->setCurrentIndex(window.tvSends->model()->index(1, 0));
        EXPECT_FALSE(window.sbRest->isEnabled());
        window.hide();
        // The program stops before its journal is released, and both are gone before the next
        // round removes the file and starts again.
        fixture.stop();
        shown.reset();
    }
}

// Two views of the journal, one opened before the rest went out: the rest
// goes once, the view that had read the record before refuses it when
// pressed, and both follow the send without being opened again.
TEST_F(SendTheRest, PressedInTwoViewsTheRestGoesOnce) {
    TfmMain& main = compose();
    main.setSmtpTimeouts({2s, 10s});
    // Declared before the server because the server's answers refer to it, so it is destroyed
    // after the server.
    std::atomic<bool> release{false};
    ScriptedServer slow(ScriptedServer::greeting220(), [&release](const smtp_script::Received& r) {
        // Only the reply to a letter's body is held back, and other commands are answered at once.
        // The wait ends when the test sets the flag, or after 500 steps of 10 ms, five seconds, so
        // a failed check cannot hang it. Meanwhile the send stays running, which the checks below
        // depend on.
        if (r.body) {
            return smtp_script::Answer{"250 queued\r\n", false, false, false, [&release] {
                                           for (int i = 0; i < 500 && !release; ++i) {
                                               std::this_thread::sleep_for(10ms);
                                           }
                                       }};
        }
        return ScriptedServer::willing(r);
    });
    through(slow);
    journal::Entry stopped = sent("0501234567", "", "");
    gates::Outgoing composed = main.outgoing();
    stopped.parts =
        gates::makeGate(fixture.session->gates[0], main.currentSettings())->parts(composed);
    stopped.confirmed = {1, 2};
    stopped.result = journal::kStopped;
    write({stopped});
    const journal::Entry first = recorded().at(0);

    // The second view has its own handle on the same file, so it learns of the send only through
    // the file. The handle is declared before the window that uses it and so outlives it.
    journal::Journal otherJournal(journalFile(), {});
    TfmJournal other(*fixture.session, nullptr);
    other.setJournal(&otherJournal);
    other.show();
    ASSERT_TRUE(other.sbRest->isEnabled());
    // A copy of the record as it was before the rest went out, kept to be handed to the main
    // window later.
    const journal::Entry stale = *other.chosen();

    TfmJournal& window = open();
    QTest::mouseClick(window.sbRest, Qt::LeftButton);
    // The second record is already in the file while the server still holds its reply, so a send
    // is recorded before it ends. That is how the other view can see it running.
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorded().size() == 2; }, 5000));
    ASSERT_TRUE(main.sending());
    // The other view sees the rest going out at its next look.
    EXPECT_TRUE(
        QTest::qWaitFor([&other] { return !other.sbRest->isEnabled(); }, 3 * TfmJournal::kPollMs));
    EXPECT_EQ(other.tvSends->model()->rowCount(), 2);
    // Pressed before it looked: judged on the record as it is now.
    other.tvSends->setCurrentIndex(other.tvSends->model()->index(1, 0));
    // The view has already switched the button off, so the test switches it on to get the press
    // through. This comes after the row is chosen, since choosing a row may set the button again.
    other.sbRest->setEnabled(true);
    QTest::mouseClick(other.sbRest, Qt::LeftButton);
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(other.sbRest->isEnabled());
    // Skips the window and its button altogether: the outdated copy still lists parts 3 to 5 as
    // unsent, yet the send has to be refused.
    main.sendRest(stale);
    // One refusal from the button and one from the direct call. The expected text is worked out
    // from the record as it is in the file now, not from the outdated copy.
    ASSERT_EQ(fixture.reporter.reports.size(), 2u);
    for (const auto& report : fixture.reporter.reports) {
        EXPECT_EQ(report.text,
                  journal::restRefusal(*journal::Journal(journalFile(), {}).find(first.id)));
    }
    open();
    EXPECT_FALSE(window.sbRest->isEnabled());  // the running rest
    // A record whose send is still running cannot be deleted.
    EXPECT_FALSE(window.sbDelete->isEnabled());
    window.tvSends->setCurrentIndex(window.tvSends->model()->index(1, 0));
    EXPECT_FALSE(window.sbRest->isEnabled());
    window.hide();

    release = true;
    waitForTheSend();
    // Three letters for parts 3, 4 and 5, so neither refused attempt put anything on the wire.
    EXPECT_EQ(slow.bodies().size(), 3u);
    ASSERT_EQ(recorded().size(), 2u);
    EXPECT_EQ(recorded()[1].result, journal::kSent);
    const QAbstractItemModel& shown = *other.tvSends->model();
    // This view has not been opened again, so the final state has to reach it by its own polling.
    // The count covers the parts of the rest alone, hence 3 of 3 and not 5 of 5.
    EXPECT_TRUE(QTest::qWaitFor(
        [&shown] {
            return shown.index(0, JournalModel::kResult).data().toString() ==
                       QStringLiteral("отправлено") &&
                   shown.index(0, JournalModel::kParts).data().toString() ==
                       QStringLiteral("3 из 3");
        },
        3 * TfmJournal::kPollMs));
    other.hide();
}

// The web gate sends the last part first: after its second post is refused,
// the first two parts are the rest.
TEST_F(SendJournal, TheRestOfAWebSendAfterItsSecondPostWasRefused) {
    CaptureServer server;
    // The settings have to be in place before the program starts, which is why this test starts it
    // itself and does not leave that to the opening of the window.
    fixture.writeSettings(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
        "\"LastPhone\"=\"0501234567\"\r\n\"Numeric\"=dword:00000001\r\n"
        "\"Gate\"=dword:00000002\r\n\"OrbisHost\"=\"" +
        server.address() + "\"\r\n");
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    main.setHttpLimits({2s, 5s});
    main.edTel->setText(QStringLiteral("0501234567"));
    setEditorText(main.mmOutput, std::string(150, 'x') + std::string(150, 'y'));
    // The first post is accepted and the second refused, which leaves only part 3 confirmed.
    server.script({CaptureServer::status(200), CaptureServer::status(400)});
    main.sbSend->click();
    ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    const journal::Entry first = recorded().at(0);
    EXPECT_EQ(first.confirmed, std::set<int>{3});
    // Marks where the posts of the rest begin in the server's list. The first of them is compared
    // below with the post at index 1, the one that was refused, from the blank line after the
    // headers on, so differing headers do not matter.
    const std::size_t before = server.requests().size();

    server.script({CaptureServer::status(200), CaptureServer::status(200)});
    TfmJournal& window = open();
    QTest::mouseClick(window.sbRest, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), before + 2);
    const auto records = recorded();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].follows, first.id);
    // Parts are kept in the order of sending, so part 3 stands first in the record and the rest is
    // everything after it.
    EXPECT_EQ(records[1].parts,
              (std::vector<gates::Part>{first.parts.begin() + 1, first.parts.end()}));
    EXPECT_EQ(records[1].confirmed, (std::set<int>{1, 2}));
    EXPECT_EQ(records[1].result, journal::kSent);
    // The same posts as the first send's for these parts.
    EXPECT_EQ(requests[before].substr(requests[before].find("\r\n\r\n")),
              requests[1].substr(requests[1].find("\r\n\r\n")));
}

}  // namespace

namespace {

// A send to three recipients, the first got it, the others not all of it; and
// a send to one.
class SendToSeveral : public SendTheRest {
protected:
    // Three records share one batch number and make up one send, and a fourth has none set. The
    // first recipient has both parts, the second neither and the third only part 1, so the rest is
    // 2 + 1 = 3 letters.
    void writeSends() {
        const std::int64_t batch = journal::newBatch();
        std::vector<journal::Entry> entries;
        for (const char* number : {"0501111111", "0502222222", "0503333333"}) {
            journal::Entry entry = sent(number, "", "привет");
            entry.parts = {{1, "first", ""}, {2, "second", ""}};
            entry.confirmed = {1, 2};
            entry.batch = batch;
            entries.push_back(entry);
        }
        entries[1].confirmed = {};
        entries[1].result = journal::failedResult("нет");
        entries[2].confirmed = {1};
        entries[2].result = journal::kStopped;
        entries.push_back(sent("0504444444", "", "один"));
        write(entries);
    }
};

TEST_F(SendToSeveral, ShowsAsOneRowThatOpensByKeyboardAndSendsTheRestToThoseWithout) {
    // Starts the program with the e-mail gate, so opening the window finds a session and does not
    // start another.
    compose();
    writeSends();
    TfmJournal& window = open();
    EXPECT_EQ(recipients(window), (QStringList{"0504444444", "▸ 3 получателя"}));
    window.tvSends->setFocus();
    QTest::keyClick(window.tvSends, Qt::Key_Down);
    // The row stands for three records, and deleting is not offered on it.
    EXPECT_FALSE(window.sbDelete->isEnabled());
    QTest::keyClick(window.tvSends, Qt::Key_Space);
    // The recipients appear below the heading, indented and newest first, so in the reverse of the
    // order they were written.
    EXPECT_EQ(recipients(window), (QStringList{"0504444444", "▾ 3 получателя", "    0503333333",
                                               "    0502222222", "    0501111111"}));
    // Opening leaves the heading as the current row, so the next key acts on it and closes it
    // again.
    EXPECT_EQ(window.tvSends->currentIndex().row(), 1);
    QTest::keyClick(window.tvSends, Qt::Key_Return);
    EXPECT_EQ(recipients(window), (QStringList{"0504444444", "▸ 3 получателя"}));

    // A search finds a recipient's record by its number.
    window.edSearch->setFocus();
    window.edSearch->setText(QStringLiteral("0502222"));
    QTest::keyClick(window.edSearch, Qt::Key_Return);
    // The match stands alone, without the heading or the indent it has inside the opened send.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return recipients(window) == QStringList{"0502222222"}; }, 5000));
    window.edSearch->clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recipients(window).size() == 2; }, 5000))
        << recipients(window).join("|").toStdString();

    ScriptedServer willing(ScriptedServer::greeting220(), ScriptedServer::willing);
    through(willing);
    // Row 1 is the closed heading, so the button acts for all the recipients of that send.
    window.tvSends->setCurrentIndex(window.tvSends->model()->index(1, 0));
    ASSERT_TRUE(window.sbRest->isEnabled());
    QTest::mouseClick(window.sbRest, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    waitForTheSend();
    const std::vector<std::string> bodies = willing.bodies();
    ASSERT_EQ(bodies.size(), 3u);
    // The letters go out in the order the records were written: both parts for the second
    // recipient, then only the second part for the third. The first recipient gets nothing, as the
    // count of three shows.
    EXPECT_NE(bodies[0].find("0502222222@"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("first"), std::string::npos);
    EXPECT_NE(bodies[1].find("second"), std::string::npos);
    EXPECT_NE(bodies[2].find("0503333333@"), std::string::npos) << bodies[2];
    EXPECT_NE(bodies[2].find("second"), std::string::npos);

    // Nothing is left of the send: its rest is refused at the press.
    const auto records = recorded();
    // Four records written at the start and one more for each of the two recipients who were still
    // owed something.
    ASSERT_EQ(records.size(), 6u);
    std::string refusal;
    journal::Journal kept(journalFile(), {});
    // Asked for the original batch, this returns an empty list and gives the reason through its
    // last argument. The old records are judged together with the ones that followed them.
    EXPECT_TRUE(journal::batchRest(kept, records[0].batch, refusal).empty());
    EXPECT_EQ(refusal,
              "Оставшиеся части этой отправки уже отправлены или отправляются: они в "
              "более поздней записи журнала");
    window.hide();
}

}  // namespace
