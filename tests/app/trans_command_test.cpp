/*
 * Checks transliteration of the editor's text by a table in trans.dat, first as a command of its
 * own and then as an automatic step of sending. The first group clicks the button and compares the
 * text, the line count and the character count, swapping or removing the table file to probe how
 * it is read. The second group sends mail to a scripted server with the automatic option on, and
 * shows that the editor and the message both carry the converted text, or that a missing table
 * stops the send before any connection.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "servers/scripted_server.h"
#include "settings/options.h"
#include "support/win_bytes.h"
#include "support/window_test.h"
#include "ui/status_bar.h"

namespace {

class TransCommand : public WindowTest<&Program::fmMain> {
protected:
    static void click(TfmMain& main) { QTest::mouseClick(main.sbTrans, Qt::LeftButton); }
};

// Line breaks are not counted: 7 + 8 + 3 = 18 characters.
TEST_F(TransCommand, ShippedTableKeepsTheLinesAndTheCountsFollow) {
    TfmMain& main = start();
    main.mmOutput->setPlainText(QStringLiteral("Щука\nёж, 5!\nЮг"));
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Shchuka\nyozh, 5!\nYug"));
    EXPECT_EQ(main.mmOutput->blockCount(), 3);
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 18"));

    // A second pass finds only Latin letters, digits and punctuation, which the table leaves
    // alone, so the command can be repeated without harm to the text.
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Shchuka\nyozh, 5!\nYug"));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

// The 300 letters may wrap on screen but form a single block. Each becomes two characters, so the
// count is 600 + 2 = 602, and the empty middle line survives.
TEST_F(TransCommand, AWrappedParagraphIsOneLine) {
    TfmMain& main = start();
    main.mmOutput->setPlainText(QString(300, QChar(u'Ж')) + QStringLiteral("\n\nЯ"));
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(),
              QStringLiteral("Zh").repeated(300) + QStringLiteral("\n\nYa"));
    EXPECT_EQ(main.mmOutput->blockCount(), 3);
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 602"));
}

TEST_F(TransCommand, AnEmptyEditorStaysEmpty) {
    TfmMain& main = start();
    click(main);
    EXPECT_TRUE(main.mmOutput->toPlainText().isEmpty());
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(TransCommand, TheTableIsReadAfreshAtEveryUse) {
    TfmMain& main = start();
    // Keys are decimal Windows-1251 codes, 192 being А. A lone CR or LF ends a line, and the first
    // entry for a code wins, so А gives A and not X. An empty value (200), a leading zero (0193),
    // a leading space (194) and a line without "=" (196) leave their letters unchanged. A value
    // runs from the first "=" to the line end, spaces included, hence "g = h".
    fixture.writeData("trans.dat", win("192=A\r200=\n0193=B\n 194=V\r\n195=g = h\r\n"
                                       "192=X\r\n196"));
    main.mmOutput->setPlainText(QStringLiteral("АИБВГД"));
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("AИБВg = hД"));

    // Only И has an entry now. Б, В and Д stay, which shows that nothing of the earlier table is
    // kept.
    fixture.writeData("trans.dat", "200=I");
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("AIБВg = hД"));
}

TEST_F(TransCommand, ATableThatCannotBeReadIsReportedAndTheTextStays) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "missing");
        // Each pass needs a program of its own, because the table is replaced before the start and
        // the reports are counted from zero.
        ProgramFixture local;
        std::filesystem::remove(local.dataFile("trans.dat"));
        if (folder) {
            // A folder under the table's name can be opened on Linux but not read, which leads to
            // the other of the two messages.
            std::filesystem::create_directory(local.dataFile("trans.dat"));
        }
        local.start();
        TfmMain& main = *local.program->fmMain();
        main.mmOutput->setPlainText(QStringLiteral("Привет"));
        EXPECT_FALSE(main.transliterateText());
        EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Привет"));
        ASSERT_EQ(local.reporter.reports.size(), 1u);
        const Reporter::Report& report = local.reporter.reports[0];
        EXPECT_EQ(report.title, "Ошибка");
        EXPECT_NE(
            report.text.find(folder ? "Не удается прочитать файл" : "Не удается открыть файл"),
            std::string::npos)
            << report.text;
        EXPECT_NE(report.text.find("trans.dat"), std::string::npos);

        // The button takes the same path as the direct call: one more report, and the text is
        // still untouched.
        QTest::mouseClick(main.sbTrans, Qt::LeftButton);
        EXPECT_EQ(local.reporter.reports.size(), 2u);
        EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Привет"));
    }
}

// The Send command with automatic transliteration, over a willing server on loopback.
class TransBeforeSend : public WindowTest<&Program::fmMain> {
protected:
    // The option controls must exist before they are filled in, hence ensureControls first. Tests
    // that need the table absent remove it before calling this.
    TfmMain& startSending() {
        TfmMain& main = start();
        main.setSmtpTimeouts({std::chrono::seconds(2), std::chrono::milliseconds(300)});
        TfmOptions& options = *fixture.program->fmOptions();
        options.ensureControls();
        options.edOt->setText(QStringLiteral("ivan@ua"));
        options.cbHost->setEditText(QString::fromStdString(server.address()));
        options.cbAutomatic->setChecked(true);
        main.cbProvide->setCurrentIndex(main.cbProvide->findText(QStringLiteral("UMC")));
        main.mmOutput->setPlainText(QStringLiteral("Привет\nмир"));
        return main;
    }
    // Idle is recognised by the button's caption, so this is also true at once if no send ever
    // began; the caller has to check the outcome itself.
    static bool waitIdle(TfmMain& main) {
        return QTest::qWaitFor(
            [&main] { return main.sbSend->text() == QStringLiteral("Отправить"); }, 10000);
    }

    ScriptedServer server{ScriptedServer::greeting220(), ScriptedServer::willing};
};

TEST_F(TransBeforeSend, TheTextGoesOutTransliterated) {
    TfmMain& main = startSending();
    main.edTel->setText(QStringLiteral("0501234567"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    // The conversion is made in the editor itself, so the user sees the text that was sent. In the
    // message the line break becomes CRLF.
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Privet\nmir"));
    auto bodies = server.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find("Privet\r\nmir"), std::string::npos) << bodies[0];
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

// Each of the four clicks yields a report, yet the numbers are stored. "AB1" matches "ab1"
// regardless of case and the second empty number matches the first, so two entries remain, the
// newest on top: an empty line, then ab1.
TEST_F(TransBeforeSend, WithoutTheTableNothingIsSentAndTheNumberIsRememberedAllTheSame) {
    std::filesystem::remove(fixture.dataFile("trans.dat"));
    TfmMain& main = startSending();
    for (const char* number : {"ab1", "AB1", "", ""}) {
        main.edTel->setText(QString::fromLatin1(number));
        QTest::mouseClick(main.sbSend, Qt::LeftButton);
        EXPECT_EQ(main.sbSend->text(), QStringLiteral("Отправить"));
    }
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Привет\nмир"));
    EXPECT_EQ(fixture.reporter.reports.size(), 4u);
    // Gives a connection started by mistake time to arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(server.connections(), 0);

    main.close();
    EXPECT_EQ(fileio::readFile(fixture.dataFile("telephone.dat")), "\r\nab1\r\n");
}

}  // namespace
