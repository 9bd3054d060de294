// A group of contacts typed after "@" in the main window's number box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "phonebook/logic/groups_file.h"
#include "servers/mail_sink.h"
#include "support/email_send.h"
#include "support/input.h"
#include "support/program_fixture.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

namespace {

// The caption of the idle send button; its return marks the end of a send.
const QString kSend = QStringLiteral("Отправить");

class GroupSend : public ::testing::Test {
protected:
    // Starts the program with a groups file already in its data folder, then points the e-mail
    // gate at the test's own server. "Родители 5А" has two members with a number and one without;
    // "Пустая" has no members.
    TfmMain& start(const std::string& host) {
        fixture.writeData(
            groups_file::kFileName,
            R"({"groups": [{"name": "Родители 5А", "members": [)"
            R"({"name": "Ольга", "tel": "0500000001"}, {"name": "Иван", "tel": "0500000002"},)"
            R"({"name": "Почта", "tel": ""}]}, {"name": "Пустая", "members": []}]})");
        TfmMain& main = startEmailSend(fixture, QString());
        fixture.program->fmOptions()->cbHost->setEditText(QString::fromStdString(host));
        setEditorText(main.mmOutput, "short");
        return main;
    }
    ProgramFixture fixture;
};

// The group is typed in lower case and is still found. It gives two numbers, since the member
// without one adds no recipient, and the typed number makes the third; "short" fits one SMS, hence
// 3 SMS.
TEST_F(GroupSend, AGroupGoesToItsMembersNumbers) {
    MailSink sink;
    TfmMain& main = start(sink.address());
    main.edTel->setText(QStringLiteral("@родители 5а; 0500000003"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("3 получателя, 3 SMS"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.mails().size() == 3; }, 10000));
    // The sink can hold the third mail before the window has finished, so the caption is awaited
    // too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.sbSend->text() == kSend; }, 10000));
    std::vector<std::string> to;
    for (const auto& mail : sink.mails()) {
        to.insert(to.end(), mail.recipients.begin(), mail.recipients.end());
    }
    EXPECT_EQ(to,
              (std::vector<std::string>{"0500000001@sms.umc.com.ua", "0500000002@sms.umc.com.ua",
                                        "0500000003@sms.umc.com.ua"}));
    // The history keeps the members' numbers, not the group.
    main.edTel->clear();
    main.edTel->setFocus();
    // One digit makes the box complete to a number that came from the group and was not typed.
    QTest::keyClick(main.edTel, '0');
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0500000001"));
}

// The first case shows that a group's name must be given whole, and that a plain number beside an
// unknown group is not sent either.
TEST_F(GroupSend, AnUnknownOrEmptyGroupSendsNothingAndSaysWhy) {
    MailSink sink;
    TfmMain& main = start(sink.address());
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("0500000003, @Родители"),
         "Группы «Родители» нет в телефонной книге. Ничего не отправлено."},
        {QStringLiteral("@Пустая"),
         "В группе «Пустая» нет ни одного контакта с номером. Ничего не отправлено."},
        {QStringLiteral("@"), "Получатель 1: после «@» нет имени группы. Ничего не отправлено."},
    };
    for (const auto& [box, message] : cases) {
        SCOPED_TRACE(box.toStdString());
        fixture.reporter.reports.clear();
        main.edTel->setText(box);
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        // Checked without waiting: the refusal comes within the click itself.
        EXPECT_EQ(main.sbSend->text(), kSend);
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        EXPECT_EQ(fixture.reporter.reports[0].text, message);
    }
    EXPECT_TRUE(sink.mails().empty());
}

TEST_F(GroupSend, TheBoxCompletesAGroupsNameAfterTheMark) {
    MailSink sink;
    TfmMain& main = start(sink.address());
    main.edTel->setFocus();
    // The typed "ро" keeps its small letter; the completed rest takes the file's spelling and is
    // selected.
    typeText(main.edTel, QStringLiteral("0500000009, @ро"));
    EXPECT_EQ(main.edTel->text(), QStringLiteral("0500000009, @родители 5А"));
    EXPECT_EQ(main.edTel->selectedText(), QStringLiteral("дители 5А"));
    QTest::keyClick(main.edTel, Qt::Key_Return);
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("3 получателя, 3 SMS"));
}

}  // namespace
