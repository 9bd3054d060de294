/*
 * Runs parlino-send as a separate process and judges it by its exit status, its outputs, the files
 * it leaves and what test servers receive. Where a server takes part it is started first, because
 * its address goes into the settings; the settings are stored next, then the command runs, and the
 * server's record is read afterwards. The statuses tested are 0 for success, 1 when a part was not
 * sent or the send was stopped, 2 for a refusal before anything goes out and 3 for a missing data
 * file. Runs of one SendCommand share its journal and settings, so the counts in later checks
 * include earlier sends.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <cstring>
#include <map>

#include <QProcess>
#include <atomic>
#include <thread>

#include "cli/send_command_fixture.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "journal/logic/journal.h"
#include "phonebook/logic/phone_book.h"
#include "servers/capture_server.h"
#include "servers/mail_sink.h"
#include "servers/phone_server.h"
#include "servers/scripted_server.h"
#include "servers/tinyproxy.h"
#include "support/password_settings.h"
#include "support/temp_folder.h"

namespace {

using smtp_script::Answer;
using smtp_script::Received;

RegKey emailSettings(const std::string& server) {
    RegKey key;
    key.set("EMail", std::string("alerts@example.org"));
    key.set("SMTP", server);
    key.set("Provide", std::string("UMC"));
    key.set("Gate", std::uint32_t{0});
    return key;
}

// The bytes the client wrote, as the scripted server saw them.
std::string wireOf(const std::vector<Received>& received) {
    std::string wire;
    for (const auto& r : received) {
        // The record holds a body without its closing dot and a command without its line break;
        // both are put back here.
        wire += r.body ? r.text + ".\r\n" : r.text + "\r\n";
    }
    return wire;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const auto& piece : pieces) {
        all += piece;
    }
    return all;
}

// Gives exactly the asked number of characters, all ASCII, so bytes and characters are the same
// count: longText(8) is "word0 wo". The numbered words make the parts of a long text differ, so a
// part that is lost, repeated or out of order shows in a comparison.
std::string longText(int characters) {
    std::string text;
    for (int i = 0; text.size() < static_cast<std::size_t>(characters); ++i) {
        text += "word" + std::to_string(i) + " ";
    }
    return text.substr(0, static_cast<std::size_t>(characters));
}

TEST(SendCommand, LinksNoWidgetGuiOrXLibrary) {
    QProcess ldd;
    // ldd also lists the libraries that other libraries pull in, so an indirect dependency on a
    // banned one is found too.
    ldd.start("ldd", {PARLINO_SEND});
    ASSERT_TRUE(ldd.waitForFinished(10'000));
    const std::string libraries = ldd.readAllStandardOutput().toStdString();
    // The expected names are asserted first: if ldd printed nothing useful, the search for banned
    // names would pass without proving a thing.
    for (const char* needed : {"libQt6Core", "libQt6Network"}) {
        ASSERT_NE(libraries.find(needed), std::string::npos) << needed << "\n" << libraries;
    }
    for (const char* banned : {"libQt6Widgets", "libQt6Gui", "libX11", "libxcb"}) {
        EXPECT_EQ(libraries.find(banned), std::string::npos) << banned << "\n" << libraries;
    }
}

TEST(SendCommand, HelpListsEveryGateRow) {
    SendCommand command;
    auto run = command.run({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* name : {"email", "kyivstar", "orbis"}) {
        // The two spaces are the gap after the name in the list of gates, so the word in running
        // text does not count.
        EXPECT_NE(run.out.find(std::string(name) + "  "), std::string::npos) << name;
    }
}

// The mails' Date and Message-ID lines without their values.
std::string withoutStamps(std::string wire) {
    // The leading line break ties the match to the start of a line, so the same words inside a
    // line are left alone.
    for (const char* name : {"\r\nDate: ", "\r\nMessage-ID: "}) {
        // The name stays in the text, so the search must go on one past it or it would find the
        // same place for ever.
        for (std::size_t at = wire.find(name); at != std::string::npos;
             at = wire.find(name, at + 1)) {
            const std::size_t from = at + std::strlen(name);
            // Only the value goes. The line break after it stays, because the next header's search
            // text begins with it, and the name stays so that a missing header still shows as a
            // difference.
            wire.erase(from, wire.find("\r\n", from) - from);
        }
    }
    return wire;
}

// The plain dialogue: what the dry run shows is what the server then receives.
TEST(SendCommand, EmailDryRunIsWhatTheServerReceives) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    SendCommand command;
    command.store(emailSettings(server.address()));
    const std::vector<std::string> args = {"--text", longText(300), "--subject", "Тема",
                                           "0501234567"};
    auto args1 = args;
    args1.insert(args1.begin(), "--dry-run");
    auto dry = command.run(args1);
    ASSERT_EQ(dry.status, 0) << dry.err;
    // This must be checked before the real send, which does connect.
    EXPECT_EQ(server.connections(), 0);
    // The environment gives this folder as the place for user data, so its absence shows that the
    // dry run wrote nothing there.
    EXPECT_FALSE(std::filesystem::exists(command.folder() / "home/data"));

    auto sent = command.run(args);
    ASSERT_EQ(sent.status, 0) << sent.err;
    // The record is compared as a whole, so the client must have finished the dialogue and closed
    // before it is read.
    ASSERT_TRUE(server.waitForClientClose());
    // Each mail has a date and an id of its own, the dry run's too.
    EXPECT_EQ(withoutStamps(joined(transcriptPieces(dry.out))),
              withoutStamps(wireOf(server.received())));
    // Three mails, so the comparison above also covers what is said between one part and the next.
    EXPECT_EQ(server.bodies().size(), 3u);
}

TEST(SendCommand, EmailThroughTheMailSink) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    SendCommand command;
    command.store(emailSettings(sink.address()));
    // With no --text the message is read from standard input, and its final line break is dropped.
    // The --operator option wins over the stored UMC, which the recipient's domain below shows.
    auto run = command.run({"--json", "--operator", "Киевстар", "0671112233"}, "Сервер упал\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The JSON is all there is on standard output; the words for people go to standard error, so a
    // script can parse the first without filtering.
    EXPECT_EQ(run.out,
              "{\"gate\":\"email\",\"sent\":1,\"total\":1,\"dryRun\":false,"
              "\"stopped\":false}\n");
    EXPECT_NE(run.err.find("Отправлено 1 из 1"), std::string::npos) << run.err;
    auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"0671112233@sms.kyivstar.net"});
    EXPECT_EQ(mails[0].read.text, "\r\nСервер упал\r\n");
    // The number joins the history as the window's Send does.
    auto history = fileio::readLines(command.dataFile("telephone.dat"));
    ASSERT_TRUE(history);
    EXPECT_NE(std::find(history->begin(), history->end(), "0671112233"), history->end());
}

// A CSV of numbers and names beside a number given as an argument, the third
// refused by the server: one result each, the exit status 1, a record each.
TEST(SendCommand, ToFileWithACsvSendsToEachAndTellsEachResult) {
    MailSink sink({"--refuse-rcpt", "0500000003@sms.umc.com.ua"});
    ASSERT_TRUE(sink.running());
    SendCommand command;
    command.store(emailSettings(sink.address()));
    const std::filesystem::path list = command.folder() / "parents.csv";
    // The rows differ on purpose: a quoted name, a space before a number, a CRLF among plain line
    // breaks and an empty line. The last row has its number in the name column and is still read
    // as that number, which makes it a repeat of the argument.
    ASSERT_TRUE(fileio::writeFileAtomically(list,
                                            "Имя;Телефон\n"
                                            "Иван Петренко;0500000002\n"
                                            "\"Олена\"; 0500000003\r\n"
                                            "\n"
                                            "0500000001;Повтор\n"));
    auto run = command.run(
        {"--json", "--text", "Собрание в 18:00", "0500000001", "--to-file", list.string()});
    EXPECT_EQ(run.status, 1) << run.err;
    // The argument's number comes first and the file's follow in their order. The repeated number
    // has one result, in its first place, and the refusal of one recipient leaves the others'
    // results as they are.
    EXPECT_EQ(
        run.out,
        "{\"gate\":\"email\",\"allSent\":false,\"recipients\":["
        "{\"number\":\"0500000001\",\"sent\":1,\"total\":1,\"dryRun\":false,"
        "\"stopped\":false},"
        "{\"number\":\"0500000002\",\"sent\":1,\"total\":1,\"dryRun\":false,"
        "\"stopped\":false},"
        "{\"number\":\"0500000003\",\"sent\":0,\"total\":1,\"dryRun\":false,"
        "\"stopped\":false,\"failedPart\":1,\"failure\":\"Произошла ошибка при отправке SMS\","
        "\"detail\":\"550 5.1.1 No such mailbox\"}]}\n");
    EXPECT_NE(run.err.find("указанные несколько раз, получат одно сообщение: 0500000001"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("0500000003: часть 1 не отправлена"), std::string::npos) << run.err;
    const auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"0500000001@sms.umc.com.ua"});
    EXPECT_EQ(mails[1].recipients, std::vector<std::string>{"0500000002@sms.umc.com.ua"});
    // The same session for both mails: the connection is kept from one recipient to the next.
    EXPECT_EQ(mails[0].session, mails[1].session);
    const auto entries = journal::Journal(command.dataFile("journal.sqlite"), {}).entries();
    // The refused number has a record too, so there are three records for two mails.
    ASSERT_EQ(entries.size(), 3u);
    // Keyed by number, so that the check does not depend on the order in which the journal gives
    // its entries.
    std::map<std::string, std::string> names;
    for (const auto& entry : entries) {
        names[entry.number] = entry.name;
    }
    EXPECT_EQ(names["0500000002"], "Иван Петренко");
    EXPECT_EQ(names["0500000003"], "Олена");

    // A line without a number is named; nothing goes out.
    ASSERT_TRUE(fileio::writeFileAtomically(list, "0500000001\nИван\n"));
    run = command.run({"--text", "hi", "--to-file", list.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("в строке 2 файла номеров нет номера"), std::string::npos) << run.err;
    EXPECT_EQ(sink.mails().size(), 2u);
}

// A group of the phone book's in --to-file or as an argument: its members, with their names;
// an unknown or empty one sends nothing.
TEST(SendCommand, AGroupSendsToItsMembers) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    SendCommand command;
    command.store(emailSettings(sink.address()));
    // One group has two members and the other none; the second is needed for the refusal at the
    // end.
    ASSERT_TRUE(fileio::writeFileAtomically(
        command.dataFile("groups.json"),
        R"({"groups": [{"name": "Родители 5А", "members": [)"
        R"({"name": "Ольга", "tel": "0500000001"}, {"name": "Иван", "tel": "0500000002"}]},)"
        R"({"name": "Пустая", "members": []}]})"));
    const std::filesystem::path list = command.folder() / "list.txt";
    // The group is written in small letters here and with capitals in the book, so names must
    // match whatever the case, in Cyrillic too.
    ASSERT_TRUE(fileio::writeFileAtomically(list, "@родители 5а\n"));
    auto run = command.run({"--text", "hi", "--to-file", list.string(), "0500000003"});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 3u);
    // The arguments' numbers first, then the file's.
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"0500000003@sms.umc.com.ua"});
    EXPECT_EQ(mails[2].recipients, std::vector<std::string>{"0500000002@sms.umc.com.ua"});
    std::map<std::string, std::string> names;
    for (const auto& entry : journal::Journal(command.dataFile("journal.sqlite"), {}).entries()) {
        names[entry.number] = entry.name;
    }
    EXPECT_EQ(names["0500000001"], "Ольга");
    EXPECT_EQ(names["0500000002"], "Иван");

    // "@Родители" is only the beginning of a group's name, and a beginning is not enough: the
    // whole name must match. "@Пустая" is found but has nobody to send to.
    for (const auto& [group, message] :
         {std::pair{"@Родители", "Группы «Родители» нет в телефонной книге"},
          std::pair{"@Пустая", "В группе «Пустая» нет ни одного контакта с номером"}}) {
        // A good number stands beside the bad group, and the count of mails after the loop shows
        // that it gets nothing either.
        run = command.run({"--text", "hi", "0500000003", group});
        EXPECT_EQ(run.status, 2) << group;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    EXPECT_EQ(sink.mails().size(), 3u);
}

// "{имя}" from the name column, which wins, else from the phone book, else the
// settings' stand-in; with no name anywhere and no stand-in nothing goes out.
TEST(SendCommand, ANameInTheTextFromTheFileTheBookOrTheStandIn) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    SendCommand command;
    RegKey key = emailSettings(sink.address());
    // The settings and the address book hold Windows-1251, so the UTF-8 literals are converted on
    // the way in.
    key.set("NoNameText", cp1251::fromUtf8("клиент"));
    command.store(key);
    // The first number is stored with spaces, "050 000 00 01", and must still be matched with the
    // argument 0500000001. The second is in the CSV as well under another name, which is how the
    // test tells which source wins.
    ASSERT_TRUE(fileio::writeFileAtomically(
        command.dataFile("DIvore.adr"),
        phone_record::encode({cp1251::fromUtf8("Ольга"), "", "050 000 00 01"}) +
            phone_record::encode({cp1251::fromUtf8("Книжный"), "", "0500000002"}) +
            std::string(TPhoneEntry::kSize, '\0')));
    const std::filesystem::path list = command.folder() / "list.csv";
    ASSERT_TRUE(fileio::writeFileAtomically(list, "Имя;Телефон\nИван;0500000002\n"));
    auto run = command.run(
        {"--text", "Привет, {имя}!", "0500000001", "0500000004", "--to-file", list.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("ни в телефонной книге у номеров: 0500000004"), std::string::npos)
        << run.err;
    std::vector<std::string> texts;
    for (const auto& mail : sink.mails()) {
        // The first ten characters of the address are the number; the operator's domain is left
        // out of the comparison.
        texts.push_back(mail.recipients.front().substr(0, 10) + " " + mail.read.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0500000001 \r\nПривет, Ольга!\r\n",
                                               "0500000004 \r\nПривет, клиент!\r\n",
                                               "0500000002 \r\nПривет, Иван!\r\n"}));

    // One recipient: the name from the book, the text its own.
    run = command.run({"--text", "Hi {name}", "0500000002"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(sink.mails().size(), 4u);
    EXPECT_EQ(sink.mails().back().read.text, "\r\nHi Книжный\r\n");

    key.set("NoNameText", std::string());
    command.store(key);
    // Tried with one number and with two, so that both a single recipient and a list are seen to
    // be refused.
    for (const std::vector<std::string>& numbers :
         {std::vector<std::string>{"0500000009"}, {"0500000008", "0500000009"}}) {
        std::vector<std::string> args = {"--text", "Привет, {имя}!"};
        args.insert(args.end(), numbers.begin(), numbers.end());
        run = command.run(args);
        EXPECT_EQ(run.status, 2) << numbers.size();
        EXPECT_NE(run.err.find("имени нет ни у одного номера"), std::string::npos) << run.err;
    }
    // Four is the three of the list and the single one after it; neither refused run added a mail.
    EXPECT_EQ(sink.mails().size(), 4u);
}

// Each web gate: every part a post of its own, the dry run's bytes those received.
TEST(SendCommand, WebGatesDryRunIsWhatTheGatewayReceives) {
    for (const char* gate : {"kyivstar", "orbis"}) {
        SCOPED_TRACE(gate);
        CaptureServer gateway;
        // Whatever the gate asks for gets a 200, so the test depends on the requests and not on a
        // prepared answer for each.
        gateway.setFallback(CaptureServer::status(200));
        SendCommand command;
        RegKey key;
        // Both hosts point at the same server, so one set of settings serves whichever gate the
        // loop has reached.
        key.set("KyivstarHost", gateway.address());
        key.set("OrbisHost", gateway.address());
        command.store(key);
        const std::vector<std::string> args = {"--gate", gate, "--text", longText(250),
                                               "0501234567"};
        auto args1 = args;
        args1.push_back("--dry-run");
        auto dry = command.run(args1);
        ASSERT_EQ(dry.status, 0) << dry.err;
        // The dry run needs the address for its request but must not connect to it.
        EXPECT_EQ(gateway.connections(), 0u);
        auto sent = command.run(args);
        ASSERT_EQ(sent.status, 0) << sent.err;
        auto requests = gateway.requests();
        auto pieces = transcriptPieces(dry.out);
        // The sizes are asserted before the loop, which uses one index for both lists.
        ASSERT_EQ(pieces.size(), requests.size());
        // At least two requests, or the text was not split and the test would say nothing of
        // separate posts.
        ASSERT_GE(requests.size(), 2u);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            // The transcript ends a request with a line break even where its bytes have none, so
            // that the next marker starts a line. The received request gets the same ending before
            // the two are compared.
            EXPECT_EQ(pieces[i], requests[i].ends_with('\n') ? requests[i] : requests[i] + "\n");
        }
    }
}

TEST(SendCommand, WebGateThroughTheProxyKeepsItsPasswordOutOfTheDryRun) {
    TempFolder proxyFolder;
    Tinyproxy proxy(proxyFolder.path(), "relay", "s3cret-pass");
    // A machine where the proxy does not start skips the test, since that says nothing about the
    // command.
    if (!proxy.running()) {
        GTEST_SKIP() << "tinyproxy did not start";
    }
    CaptureServer gateway;
    gateway.setFallback(CaptureServer::status(200));
    SendCommand command;
    RegKey key;
    key.set("OrbisHost", gateway.address());
    key.set("Proxy", std::string("127.0.0.1"));
    key.set("Port", std::to_string(proxy.port()));
    key.set("User", std::string("relay"));
    // Sealed by this SendCommand, so the key file that opens the password is in the home the run
    // uses.
    key.set("Pass", RegKey::Binary{command.sealed("s3cret-pass")});
    command.store(key);
    auto dry = command.run({"--gate", "orbis", "--dry-run", "--text", "hi", "0501234567"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    // The header is shown, so the reader sees that the proxy is given credentials, but its value
    // is masked.
    EXPECT_NE(dry.out.find("Proxy-Authorization: ***\r\n"), std::string::npos) << dry.out;
    EXPECT_EQ(dry.out.find("cmVsYXk6czNjcmV0LXBhc3M"), std::string::npos) << dry.out;
    // The masking touches only what is shown: with the same settings the real send must still get
    // its message to the gateway.
    auto sent = command.run({"--gate", "orbis", "--text", "hi", "0501234567"});
    ASSERT_EQ(sent.status, 0) << sent.err;
    ASSERT_EQ(gateway.requests().size(), 1u);
    EXPECT_NE(gateway.requests()[0].find("mes=hi"), std::string::npos);
}

TEST(SendCommand, ExitStatusesAndTheirMessages) {
    // The second of three parts refused by the server.
    std::atomic<int> bodies{0};
    ScriptedServer server(ScriptedServer::greeting220(), [&bodies](const Received& r) {
        if (r.body && ++bodies == 2) {
            return Answer{"554 rejected by policy\r\n"};
        }
        return ScriptedServer::willing(r);
    });
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // Runs after the ordinary settings are stored, so it can replace them or remove a data
        // file; empty means there is nothing to change.
        std::function<void(SendCommand&)> setUp;
        int status;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"bad option", {"--bogus", "050"}, {}, 2, "Неизвестный параметр: --bogus"},
        {"unknown gate", {"--gate", "pigeon", "050"}, {}, 2, "Неизвестный шлюз: pigeon"},
        {"unknown operator",
         {"--operator", "Nowhere", "--text", "x", "050"},
         {},
         2,
         "неизвестный оператор: Nowhere"},
        {"no number", {"--text", "x"}, {}, 2, "Не указан номер телефона"},
        {"empty text", {"--text", "", "050"}, {}, 2, "пустое сообщение не отправляется"},
        {"an address in the number",
         {"--text", "x", "0501234567@evil.example> NOTIFY=NEVER"},
         {},
         2,
         "Номер телефона может содержать только цифры"},
        {"part 2 of 3 refused",
         {"--text", longText(330), "050"},
         {},
         1,
         "часть 2 не отправлена: Произошла ошибка при отправке SMS\n"
         "parlino-send: ответ сервера: 554 rejected by policy"},
        {"operator.dat missing",
         {"--text", "x", "050"},
         [](SendCommand& c) { std::filesystem::remove(c.dataFile("operator.dat")); },
         3,
         "operator.dat"},
        {"trans.dat missing",
         {"--translit", "--text", "x", "050"},
         [](SendCommand& c) { std::filesystem::remove(c.dataFile("trans.dat")); },
         3,
         "trans.dat"},
        {"key out of reach",
         {"--text", "x", "050"},
         [&server](SendCommand& c) {
             RegKey key = emailSettings(server.address());
             key.set("SmtpSecurity", std::uint32_t{0});
             key.set("SmtpUser", std::string("me"));
             // These bytes were not made by sealed, which is also what would have put a key file
             // into this home, so the stored password cannot be opened. The command must refuse
             // instead of going on without it.
             key.set("SmtpPass", RegKey::Binary{std::string(60, '\x17')});
             c.store(key);
         },
         2,
         "ключ его защиты недоступен"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh installation for each case, so a data file removed for one is there again for
        // the next.
        SendCommand command;
        command.store(emailSettings(server.address()));
        if (c.setUp) {
            c.setUp(command);
        }
        auto run = command.run(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    SendCommand command;
    command.store(emailSettings(server.address()));
    // The length is given because a string built from the literal alone would end at the zero: 2
    // characters, the zero and 5 more make 8.
    auto nul = command.run({"050"}, std::string("hi\0there", 8));
    EXPECT_EQ(nul.status, 2) << nul.err;
    EXPECT_NE(nul.err.find("нулевой символ"), std::string::npos) << nul.err;
    // Both bodies belong to the case with the refused part: its third part was not sent after the
    // refusal, and no other case sent anything.
    EXPECT_EQ(bodies.load(), 2);
}

// As the window's: kept under "Вести журнал", never in a dry run, and a
// journal that cannot be written is named and the send goes on.
TEST(SendCommand, TheJournalIsKeptAsTheWindowKeepsItAndNeverStopsASend) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    SendCommand command;
    const auto journalFile = command.dataFile("journal.sqlite");
    RegKey key = emailSettings(server.address());
    command.store(key);
    // The dry run comes first, while no journal file exists, so that the file's absence afterwards
    // proves something.
    ASSERT_EQ(command.run({"--dry-run", "--text", "hi", "050"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(journalFile));
    // This run really sends, and with the journal switched off it must not even create the file.
    key.set("Journal", std::uint32_t{0});
    command.store(key);
    ASSERT_EQ(command.run({"--text", "hi", "050"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(journalFile));

    key.set("Journal", std::uint32_t{1});
    command.store(key);
    ASSERT_EQ(command.run({"--text", "hi", "050"}).status, 0);
    auto entries = journal::Journal(journalFile, {}).entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, "050");
    // Parts are numbered from 1, so a message of one part has the set {1}.
    EXPECT_EQ(entries[0].confirmed, std::set<int>{1});
    EXPECT_EQ(entries[0].result, journal::kSent);

    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(journalFile.c_str(), &db), SQLITE_OK);
        // Marks the file as written by a later version of the program, which the command must
        // leave alone while it still sends.
        sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
        // Closed before the command runs, so that the test's own handle does not hold the file.
        sqlite3_close(db);
    }
    const auto run = command.run({"--text", "hi", "050"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Three real sends, with the journal off, on and unwritable; the dry run adds none.
    EXPECT_EQ(server.bodies().size(), 3u);
    // Two warnings are expected: one for why the journal cannot be used, this one, and one for the
    // record that was not written.
    EXPECT_NE(run.err.find("предупреждение: Журнал «" + journalFile.string() +
                           "» записан более новой версией программы"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("предупреждение: Журнал «" + journalFile.string() + "» не записан"),
              std::string::npos)
        << run.err;
}

// SIGTERM as the window's Stop: the part in hand goes out, QUIT follows.
TEST(SendCommand, TerminationDuringPartTwoOfFiveStopsAfterIt) {
    // Atomic, because the server needs the id while run is blocking this thread: it is set here
    // through the started callback and read in the server's answer.
    std::atomic<qint64> pid{0};
    std::atomic<int> bodies{0};
    ScriptedServer server(ScriptedServer::greeting220(), [&](const Received& r) {
        if (r.body && ++bodies == 2) {
            // The second body has arrived whole when the signal is sent, but its answer has not
            // yet reached the command, so part 2 is the part in hand.
            return Answer{"250 queued\r\n", false, false, false, [&pid] {
                              ::kill(static_cast<pid_t>(pid.load()), SIGTERM);
                              // The command takes the signal before the part's answer.
                              std::this_thread::sleep_for(std::chrono::milliseconds(300));
                          }};
        }
        return ScriptedServer::willing(r);
    });
    SendCommand command;
    command.store(emailSettings(server.address()));
    // 600 characters at 138 a part make five parts: four hold only 552.
    auto run = command.run({"--json", "--text", longText(600), "050"}, {},
                           [&pid](QProcess& p) { pid = p.processId(); });
    EXPECT_EQ(run.status, 1) << run.err;
    // Part 2 counts as sent, because the command waits for its answer before it stops.
    EXPECT_NE(run.out.find("\"sent\":2,\"total\":5"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("отправка остановлена: Отправлено 2 из 5"), std::string::npos)
        << run.err;
    ASSERT_TRUE(server.waitForClientClose());
    EXPECT_EQ(server.bodies().size(), 2u);
    // QUIT as the last command shows that the session was ended properly and not just cut.
    EXPECT_EQ(server.commands().back(), "QUIT");
}

// SIGTERM while the server hangs: the command ends within seconds, stopped,
// with no part failed for the cut alone.
TEST(SendCommand, TerminationAgainstAHungServerEndsWithinSeconds) {
    struct Case {
        const char* name;
        bool atGreeting;  // else at the answer to `at`
        std::string at;   // a command, or "." for the first body
        int bodies;       // the bodies the server then holds
        std::string json;
    };
    // The three places differ in what is known of part 1. Before the greeting nothing was sent.
    // After the body without an answer the server may or may not have taken it, so it is not
    // counted as sent but noted as a doubt. In the last case its answer came, so it counts.
    const std::vector<Case> cases = {
        {"never greets", true, "", 0,
         R"({"gate":"email","sent":0,"total":3,"dryRun":false,"stopped":true})"},
        {"never answers the end of the data", false, ".", 1,
         R"({"gate":"email","sent":0,"total":3,"dryRun":false,"stopped":true,)"
         R"("notes":[{"kind":"doubt","value":"1"}]})"},
        {"takes part 1, then says nothing more", false, "RSET", 1,
         R"({"gate":"email","sent":1,"total":3,"dryRun":false,"stopped":true})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<qint64> pid{0};
        std::atomic<int> rsets{0};
        // Signalled, then silent until the command goes.
        const Answer hang{
            {}, false, false, true, [&pid] { ::kill(static_cast<pid_t>(pid.load()), SIGTERM); }};
        ScriptedServer server(
            c.atGreeting ? hang : ScriptedServer::greeting220(), [&](const Received& r) {
                // A command is counted only when its text matches, since && stops at a mismatch.
                // The second RSET is the one left hanging, which falls after part 1 was taken.
                const bool at = c.at == "." ? r.body : r.text == c.at && ++rsets == 2;
                return at ? hang : ScriptedServer::willing(r);
            });
        SendCommand command;
        command.store(emailSettings(server.address()));
        const auto begun = std::chrono::steady_clock::now();
        auto run = command.run({"--json", "--text", longText(400), "050"}, {},
                               [&pid](QProcess& p) { pid = p.processId(); });
        // Well below the 60 seconds after which the fixture kills the process, so a command that
        // waits out the silent server fails here.
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(10));
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.out, c.json + "\n");
        // Nothing was refused, so no part may be reported as not sent.
        EXPECT_EQ(run.err.find("не отправлена"), std::string::npos) << run.err;
        EXPECT_EQ(static_cast<int>(server.bodies().size()), c.bodies);
    }
}

// More SMS than allowed: nothing goes out, not even a 10 MB text's first.
TEST(SendCommand, AMessageOfMoreSmsThanAllowedIsRefused) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    SendCommand command;
    command.store(emailSettings(server.address()));
    // "alerts@example.org" leaves 138 characters a part.
    auto refused = command.run({"--text", longText(21 * 138), "050"});
    // 21 * 138 = 2898 characters fill 21 parts to the last one, a single part over the limit of
    // 20.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("сообщение займёт 21 SMS, больше 20; чтобы отправить его, "
                               "задайте --max-parts 21"),
              std::string::npos)
        << refused.err;
    // Given on standard input, because Linux does not accept a single argument of this size.
    auto huge = command.run({"050"}, std::string(10 * 1024 * 1024, 'a'));
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.err.find("--max-parts"), std::string::npos) << huge.err;
    // Checked before the allowed run, so that it covers both refusals.
    EXPECT_EQ(server.connections(), 0);
    // The very same text goes out with the option the refusal named, so the advice in the message
    // works as printed.
    auto allowed = command.run({"--max-parts", "21", "--text", longText(21 * 138), "050"});
    EXPECT_EQ(allowed.status, 0) << allowed.err;
    EXPECT_EQ(server.bodies().size(), 21u);
}

}  // namespace

// The stored choice of the window's Options, over the desktop's language.
TEST(SendCommand, SpeaksTheLanguageChosenForTheWindow) {
    struct Case {
        std::uint32_t language;
        const char* said;
        const char* more;
        const char* help;
        const char* dryEnd;
    };
    const Case cases[] = {
        {1, "Неизвестный параметр: --bogus", "Подробнее: parlino-send --help",
         "  --quiet             не показывать ход отправки", "### конец: ничего не отправлено"},
        {2, "Невідомий параметр: --bogus", "Докладніше: parlino-send --help",
         "  --quiet             не показувати перебіг надсилання",
         "### кінець: нічого не надіслано"},
        {3, "Unknown option: --bogus", "More: parlino-send --help",
         "  --quiet             do not show the progress", "### end: nothing was sent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SendCommand command;
        // No run below gets as far as sending, so no server has to listen at this address.
        RegKey key = emailSettings("127.0.0.1:9");
        // The fixture's environment asks for Russian, so the Ukrainian and English rows show that
        // the stored choice wins over it.
        key.set("Language", c.language);
        command.store(key);
        const auto bad = command.run({"--bogus"});
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.find(c.said), std::string::npos) << bad.err;
        EXPECT_NE(bad.err.find(c.more), std::string::npos) << bad.err;
        const auto help = command.run({"--help"});
        EXPECT_NE(help.out.find(c.help), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("  email  "), std::string::npos) << help.out;
        // The markers of the dry run; the gate's bytes stay as they are.
        const auto dry = command.run({"--dry-run", "--text", "hi", "0501234567"});
        EXPECT_NE(dry.out.find(c.dryEnd), std::string::npos) << dry.out << dry.err;
        EXPECT_NE(dry.out.find("DATA\r\n"), std::string::npos) << dry.out;
    }
}

// What comes on standard input goes to the phone whole, in UTF-8, as the
// dry run shows it; a text that is no UTF-8 is read as Windows-1251.
TEST(SendCommand, TheTextFromStandardInputReachesThePhoneWhole) {
    PhoneServer phone;
    ASSERT_TRUE(phone.running());
    SendCommand command;
    command.store(password_settings::viaPhone("127.0.0.1:" + std::to_string(phone.port()),
                                              RegKey::Binary{command.sealed("secret")}));
    // Holds characters that Windows-1251 lacks, such as é, Greek letters and emoji, so a detour
    // through that encoding would damage the text.
    const std::string text = "Ґанок, café, Καλημέρα 😀🇺🇦";
    const auto dry = command.run({"--dry-run", "+380501234567"}, text + "\n");
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("\"message\":\"" + text + "\""), std::string::npos) << dry.out;
    // Valid UTF-8 must not be reported as read in the other encoding.
    EXPECT_EQ(dry.err.find("Windows-1251"), std::string::npos) << dry.err;

    const auto sent = command.run({"+380501234567"}, text + "\n");
    ASSERT_EQ(sent.status, 0) << sent.err;
    // These bytes are not valid UTF-8 and have no final line break; the phone must get the word
    // they spell in Windows-1251.
    const auto cp1251 = command.run({"+380501234567"}, "\xCF\xF0\xE8\xE2\xE5\xF2");
    ASSERT_EQ(cp1251.status, 0) << cp1251.err;
    const auto requests = phone.requests();
    // One request for each real send and none for the dry run.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].find("\"message\":\"" + text + "\""), std::string::npos) << requests[0];
    EXPECT_NE(requests[1].find("\"message\":\"Привет\""), std::string::npos) << requests[1];
}

// Five numbers to the phone: one request, each recipient's result its own,
// the refused one's failure; the others' records left open for the window
// to follow.
TEST(SendCommand, FiveNumbersGoToThePhoneInOneRequestEachWithItsOwnResult) {
    PhoneServer phone{{"--refuse", "+380500000003"}};
    ASSERT_TRUE(phone.running());
    SendCommand command;
    command.store(password_settings::viaPhone("127.0.0.1:" + std::to_string(phone.port()),
                                              RegKey::Binary{command.sealed("secret")}));
    const std::vector<std::string> numbers = {"+380500000001", "+380500000002", "+380500000003",
                                              "+380500000004", "+380500000005"};
    std::vector<std::string> dryArgs = {"--dry-run", "--text", "Собрание"};
    dryArgs.insert(dryArgs.end(), numbers.begin(), numbers.end());
    const auto dry = command.run(dryArgs);
    ASSERT_EQ(dry.status, 0) << dry.err;
    std::vector<std::string> args = {"--json", "--text", "Собрание"};
    args.insert(args.end(), numbers.begin(), numbers.end());
    const auto run = command.run(args);
    EXPECT_EQ(run.status, 1) << run.err;
    // The one message the phone took, told once.
    const std::string accepted = "Телефон принял SMS: ожидает отправки\n";
    const auto told = run.err.find(accepted);
    ASSERT_NE(told, std::string::npos) << run.err;
    // Searching again from just past the first match finds a repeat, which would mean that the
    // news was told once for each recipient.
    EXPECT_EQ(run.err.find(accepted, told + 1), std::string::npos) << run.err;
    // The four accepted recipients share one message id, because a single request carried them
    // all.
    auto sent = [](int recipient) {
        return "{\"number\":\"+38050000000" + std::to_string(recipient) +
               "\",\"sent\":1,\"total\":1,\"dryRun\":false,\"stopped\":false,\"notes\":[{\"kind\":"
               "\"message-id\",\"value\":\"msg-1\"}]}";
    };
    // The results keep the order of the arguments, with the refused number in its own third place.
    EXPECT_EQ(run.out, "{\"gate\":\"phone\",\"allSent\":false,\"recipients\":[" + sent(1) + "," +
                           sent(2) +
                           ",{\"number\":\"+380500000003\",\"sent\":0,\"total\":1,\"dryRun\":"
                           "false,\"stopped\":false,\"failedPart\":1,\"failure\":\"Не "
                           "доставлено: invalid phone number\",\"detail\":\"invalid phone "
                           "number\"}," +
                           sent(4) + "," + sent(5) + "]}\n");
    EXPECT_NE(run.err.find("+380500000003: часть 1 не отправлена"), std::string::npos) << run.err;
    const auto requests = phone.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("\"phoneNumbers\":[\"+380500000001\",\"+380500000002\","
                               "\"+380500000003\",\"+380500000004\",\"+380500000005\"]"),
              std::string::npos)
        << requests[0];
    // The dry run's one request is the one the phone received.
    const auto body = requests[0].substr(requests[0].find("\r\n\r\n") + 4);
    // Looks for a second "POST " after the first: five recipients must not show five requests.
    EXPECT_EQ(dry.out.find("POST ", dry.out.find("POST ") + 1), std::string::npos) << dry.out;
    // The body is followed directly by the marker of the first recipient, so it is shown whole and
    // with nothing added.
    EXPECT_NE(dry.out.find(body + "\n### +380500000001: "), std::string::npos) << dry.out;
    const journal::Journal kept(command.dataFile("journal.sqlite"), {});
    EXPECT_EQ(kept.entries().size(), 5u);
    // Four of the five records wait for news; the refused recipient's is settled and needs no
    // following.
    EXPECT_EQ(kept.openFollowUps(0).size(), 4u);
}

// A gate of Windows-1251 says how many characters go as "?".
TEST(SendCommand, AWindows1251GateWarnsOfTheCharactersItLoses) {
    SendCommand command;
    RegKey key;
    key.set("OrbisHost", std::string("127.0.0.1:9"));
    command.store(key);
    const auto dry = command.run({"--gate", "orbis", "--dry-run", "0501234567"}, "café 😀\n");
    ASSERT_EQ(dry.status, 0) << dry.err;
    // é and the emoji are lost and each counts once, although the emoji takes four bytes in UTF-8.
    EXPECT_NE(dry.err.find("заменено на «?»: 2"), std::string::npos) << dry.err;
    // The message is "caf? ?" in form encoding, where a question mark is %3F and a space is a plus
    // sign.
    EXPECT_NE(dry.out.find("mes=caf%3F+%3F"), std::string::npos) << dry.out;
}
