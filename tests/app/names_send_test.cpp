// A name in the text: each recipient's own text, counted, asked about and sent.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "common/cp1251.h"
#include "journal/logic/journal.h"
#include "phonebook/logic/phone_book.h"
#include "servers/mail_sink.h"
#include "settings/options.h"
#include "support/email_send.h"
#include "support/program_fixture.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

namespace {

// Builds one phone book record, with the name turned from UTF-8 into Windows-1251 and the middle
// field left empty.
std::string contact(const std::string& name, const char* tel) {
    return phone_record::encode({cp1251::fromUtf8(name), "", tel});
}

// Long enough to push the text over one part: 14 characters of greeting, 60 of name, 2 after it
// and 100 of filling make 176, against 147 a part.
const std::string kLongName(60, 'L');
// 147 characters a part: one SMS for Ольга and for the stand-in, two for the long name.
const std::string kText = "Здравствуйте, {имя}! " + std::string(100, 'x');

// Must keep the wording of kText, as the expected texts are built here and not by the code under
// test.
std::string filled(const std::string& name) {
    return "Здравствуйте, " + name + "! " + std::string(100, 'x');
}
// A mail's text as the server's reader takes it.
std::string mailed(const std::string& text) {
    return "\r\n" + text + "\r\n";
}

class NamesSend : public ::testing::Test {
protected:
    // The default host serves the test that sends nothing; those that send pass the address of
    // their sink.
    TfmMain& start(const std::string& host = "127.0.0.1:1") {
        // The first number is stored with spaces and dashes but typed without them in the tests,
        // so finding Ольга also shows that the lookup looks past such signs.
        fixture.writeData("DIvore.adr", contact("Ольга", "050 000-00-01") +
                                            contact(kLongName, "0500000002") +
                                            std::string(TPhoneEntry::kSize, '\0'));
        TfmMain& main = startEmailSend(fixture, QString());
        TfmOptions& options = *fixture.program->fmOptions();
        options.cbHost->setEditText(QString::fromStdString(host));
        options.edNoNameText->setText(QStringLiteral("клиент"));
        setEditorText(main.mmOutput, kText);
        return main;
    }
    ProgramFixture fixture;
};

// The longest recipient's text and the SMS of them all.
TEST_F(NamesSend, CountsShowTheLongestTextAndEverySms) {
    TfmMain& main = start();
    // The greeting takes 14 characters, the end 2 and the filling 100, so Ольга gives 14 + 5 + 2 +
    // 100 = 121. For the three together the count is that of the longest text, 176, while the SMS
    // are added up: 1 + 2 + 1 = 4.
    const struct {
        const char* box;
        int characters;
        const char* sms;
    } cases[] = {
        {"0500000001", 121, "SMS-Сообщений: 1"},
        {"0500000002", 176, "SMS-Сообщений: 2"},
        {"0500000003", 122, "SMS-Сообщений: 1"},
        {"0500000001, 0500000002, 0500000003", 176, "3 получателя, 4 SMS"},
    };
    // No send is needed: typing other recipients is enough to refresh both panels.
    for (const auto& c : cases) {
        main.edTel->setText(QString::fromUtf8(c.box));
        EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: %1").arg(c.characters))
            << c.box;
        EXPECT_EQ(main.sbrStatus->panelText(1), QString::fromUtf8(c.sms)) << c.box;
    }
}

TEST_F(NamesSend, ARecipientWithoutAContactIsAskedAboutAndNoSendsNothing) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    TfmMain& main = start(sink.address());
    main.edTel->setText(QStringLiteral("0500000003, 0500000001, 0500000004"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // Checked without a wait, since the question is asked and answered inside the click.
    ASSERT_EQ(fixture.reporter.questions.size(), 1u);
    // Both unknown numbers stand in one question, in the order typed, and the one with a contact
    // between them is left out.
    EXPECT_EQ(fixture.reporter.questions[0],
              "Нет контакта в телефонной книге у номеров: 0500000003, 0500000004. Вместо имени в "
              "тексте будет «клиент». Отправить?");
    EXPECT_FALSE(main.sending());
    EXPECT_TRUE(sink.mails().empty());
}

// Each mail with its own name, the long one in two parts; the journal keeps each text.
TEST_F(NamesSend, ThreeRecipientsThroughTheMailServerEachWithItsName) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    TfmMain& main = start(sink.address());
    main.edTel->setText(QStringLiteral("0500000001, 0500000002, 0500000003"));
    fixture.reporter.answer = true;
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.reporter.reports.empty(); }, 10000));
    EXPECT_EQ(fixture.reporter.reports.back().text, "Сообщение получили все получатели: 3");

    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& mail : sink.mails()) {
        // The texts differ, so no mail may be shared by several recipients.
        ASSERT_EQ(mail.recipients.size(), 1u);
        // The ten digits before the @ are enough to tell the recipients apart.
        got.emplace_back(mail.recipients.front().substr(0, 10), mail.read.text);
    }
    const std::string longText = filled(kLongName);
    // Four mails for three numbers. The greeting, the long name and the two characters after it
    // take 76 of the 147 in a part, which leaves 71 of the filling for the first mail and 29 for
    // the second.
    EXPECT_EQ(
        got, (std::vector<std::pair<std::string, std::string>>{
                 {"0500000001", mailed(filled("Ольга"))},
                 {"0500000002", mailed("Здравствуйте, " + kLongName + "! " + std::string(71, 'x'))},
                 {"0500000002", mailed(std::string(29, 'x'))},
                 {"0500000003", mailed(filled("клиент"))}}));

    std::vector<std::string> texts;
    // The journal has one record a recipient with the whole text, however many parts were mailed.
    for (const auto& entry : journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries()) {
        texts.push_back(entry.number + " " + entry.text);
    }
    // Sorted so that the comparison does not depend on the order in which the journal returns its
    // records.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"0500000001 " + filled("Ольга"), "0500000002 " + longText,
                                        "0500000003 " + filled("клиент")}));
}

// The rest sent to the one the server refused is its own text, and so is its new record.
TEST_F(NamesSend, TheRestKeepsTheRecipientsOwnText) {
    MailSink refusing(
        {QStringLiteral("--refuse-rcpt"), QStringLiteral("0500000003@sms.umc.com.ua")});
    MailSink sink;
    ASSERT_TRUE(refusing.running() && sink.running());
    TfmMain& main = start(refusing.address());
    setEditorText(main.mmOutput, "Привет, {имя}!");
    main.edTel->setText(QStringLiteral("0500000001, 0500000003"));
    // One answer serves two questions: the one about the missing contact and then the offer to
    // send the rest.
    fixture.reporter.answer = true;
    fixture.reporter.whileAsked = [&] {
        // The hook runs for both questions. Changing the host at the first one would send
        // everything to the willing server, and there would be no refusal and no rest.
        if (fixture.reporter.questions.back().find("Дослать") != std::string::npos) {
            fixture.program->fmOptions()->cbHost->setEditText(
                QString::fromStdString(sink.address()));
        }
    };
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.reporter.reports.empty(); }, 10000));
    // One mail, as the first recipient was already served by the refusing server.
    ASSERT_EQ(sink.mails().size(), 1u);
    EXPECT_EQ(sink.mails()[0].read.text, mailed("Привет, клиент!"));
    std::vector<std::string> rest;
    for (const auto& entry : journal::Journal(fixture.dataFile("journal.sqlite"), {}).entries()) {
        // A record with a non-zero follows belongs to a repeated send, which leaves out the two
        // records of the first one.
        if (entry.follows) {
            rest.push_back(entry.number + " " + entry.text);
        }
    }
    EXPECT_EQ(rest, std::vector<std::string>{"0500000003 Привет, клиент!"});
}

// Automatic transliteration keeps the placeholder and transliterates the name,
// and the stand-in, with the text.
TEST_F(NamesSend, TransliteratedBeforeTheSendNameAndAll) {
    MailSink sink;
    ASSERT_TRUE(sink.running());
    TfmMain& main = start(sink.address());
    // Ц, ь, к and и, the placeholder's own letter, by their Windows-1251 codes.
    fixture.writeData("trans.dat", "214=C\r\n252='\r\n234=k\r\n232=i\r\n");
    fixture.program->fmOptions()->cbAutomatic->setChecked(true);
    setEditorText(main.mmOutput, "Ц {имя} к");
    main.edTel->setText(QStringLiteral("0500000001, 0500000003"));
    fixture.reporter.answer = true;
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.reporter.reports.empty(); }, 10000));
    // The editor itself is rewritten. Had the и inside the braces become i, the placeholder would
    // no longer match and no name would be put in.
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("C {имя} k"));
    const auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 2u);
    // The ь of the name becomes an apostrophe by the same table, so the name is filled in and
    // converted as well as the typed text.
    EXPECT_EQ(mails[0].read.text, mailed("C Ол'га k"));
    EXPECT_EQ(mails[1].read.text, mailed("C kлiент k"));
}

}  // namespace
