#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/program.h"
#include "app/smsmain.h"
#include "common/composed.h"
#include "common/file_io.h"
#include "journal/journal_model.h"
#include "journal/journal_window.h"
#include "journal/logic/journal.h"
#include "settings/options.h"
#include "support/fake_gate.h"
#include "support/program_fixture.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

namespace {

// The program with a gate of the tests' own beside its own, chosen in Options.
class OwnGateWindow : public ::testing::Test {
protected:
    TfmMain& start(int failAt = 0, int doubtAt = 0) {
        fakeGateScript().reset(failAt, 0, doubtAt);
        fixture.gates = tableWithFakeGate();
        fixture.start();
        TfmOptions& options = *fixture.program->fmOptions();
        options.ensureControls();
        options.rgGate->setItemIndex(fakeGateIndex());
        options.SpeedButton1Click();
        TfmMain& main = *fixture.program->fmMain();
        main.LayoutForGate();
        main.edTel->setText(QStringLiteral("0501234567"));
        return main;
    }
    static bool waitIdle(TfmMain& main) {
        return QTest::qWaitFor([&main] { return !main.sending(); }, 10000);
    }
    ProgramFixture fixture;
};

TEST_F(OwnGateWindow, OptionsOffersItAfterTheProgramsOwn) {
    start();
    TfmOptions& options = *fixture.program->fmOptions();
    ASSERT_NE(options.rgGate->item(fakeGateIndex()), nullptr);
    EXPECT_EQ(options.rgGate->item(fakeGateIndex())->text(), QStringLiteral("Проверочный шлюз"));
    // The gate items beyond three, the journal's row, the pause's, the name's, the
    // language's, the contrast's, the phone's, the provider's and the modem's.
    const int beyond = 24 * (int(gates::gateTable().size()) + 1 - 3);
    EXPECT_EQ(options.height(), 399 + 24 + 24 + 24 + 48 + 24 + 40 + 40 + 40 + beyond);
    EXPECT_EQ(options.rgGate->height(), 97 + beyond);
    EXPECT_EQ(options.cbHost->y(), 137 + beyond);
    EXPECT_EQ(options.cbJournal->y(), 288 + beyond);
    EXPECT_EQ(options.cbLanguage->y(), 360 + beyond);
    // The modem's button has a row of its own under the provider's.
    EXPECT_EQ(options.gateButton("modem")->geometry(),
              options.gateButton("provider")->geometry().translated(0, 40));
    EXPECT_EQ(options.SpeedButton1->y(), 352 + 24 + 24 + 24 + 48 + 24 + 40 + 40 + 40 + beyond);
    EXPECT_EQ(fixture.program->fmMain()->gate(), static_cast<TGate>(fakeGateIndex()));
}

TEST_F(OwnGateWindow, CountsByItsOwnRuleAndSendsThroughTheWindow) {
    TfmMain& main = start();
    setEditorText(main.mmOutput, "one two three");
    // This gate counts one message for each word, so three words make three.
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 3"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // Checked right after the click, while the send is under way: the same button now stops it.
    EXPECT_EQ(main.sbSend->text(), QStringLiteral("Остановить"));
    ASSERT_TRUE(waitIdle(main));
    EXPECT_EQ(main.sbSend->text(), QStringLiteral("Отправить"));
    EXPECT_TRUE(main.mmOutput->isEnabled());
    // Its own report, beside the progress, reaches the status bar.
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Доставлено: three"));
    EXPECT_EQ(fakeGateScript().lines(),
              (std::vector<std::string>{"sent one to 0501234567", "sent two to 0501234567",
                                        "sent three to 0501234567"}));
    EXPECT_TRUE(fixture.reporter.reports.empty());

    // What it refuses, it refuses before anything starts.
    setEditorText(main.mmOutput, "   ");
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // The list was empty just before, so this one report comes from the refused click.
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text, "Нет ни одного слова");
    EXPECT_FALSE(main.sending());
}

// A part whose data left without an answer, as the gate says, may have
// arrived: the journal shows it so, and its rest asks before sending it again.
TEST_F(OwnGateWindow, APartThatMayHaveArrivedIsAskedAboutBeforeTheRest) {
    TfmMain& main = start(0, 2);
    setEditorText(main.mmOutput, "one two three");
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    journal::Journal shown(fixture.dataFile("journal.sqlite"), {});
    const journal::Entry first = shown.entries().at(0);
    EXPECT_EQ(first.confirmed, std::set<int>{1});
    EXPECT_EQ(first.doubtful, std::set<int>{2});
    EXPECT_EQ(first.result, journal::kStopped);

    TfmJournal& window = *fixture.program->fmJournal();
    window.setJournal(&shown);
    window.show();
    EXPECT_EQ(window.tvSends->model()->index(0, JournalModel::kResult).data().toString(),
              QStringLiteral("остановлено; часть 2 могла дойти"));
    fakeGateScript().reset();
    fixture.reporter.answer = false;
    QTest::mouseClick(window.sbRest, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    EXPECT_EQ(fixture.reporter.questions,
              std::vector<std::string>{composed::fill(composed::kDoubtfulPart, {"2"})});
    EXPECT_EQ(fakeGateScript().lines(), std::vector<std::string>{"sent three to 0501234567"});
}

// A close that ends the question leaves the rest for later, whatever the
// box answered: nothing starts while the program ends.
TEST_F(OwnGateWindow, ClosingWhileTheRestIsAskedAboutSendsNothing) {
    TfmMain& main = start(0, 2);
    setEditorText(main.mmOutput, "one two three");
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(main));
    journal::Journal shown(fixture.dataFile("journal.sqlite"), {});
    TfmJournal& window = *fixture.program->fmJournal();
    window.setJournal(&shown);
    window.show();
    fakeGateScript().reset();
    fixture.reporter.answer = false;
    fixture.reporter.whileAsked = [&main] { main.close(); };
    QTest::mouseClick(window.sbRest, Qt::LeftButton);
    EXPECT_EQ(fixture.reporter.questions.size(), 1u);
    EXPECT_FALSE(main.sending());
    EXPECT_TRUE(fakeGateScript().lines().empty());
    EXPECT_EQ(shown.entries().size(), 1u);
    fixture.stop();
}

TEST_F(OwnGateWindow, ClosingWhileTheFailureBoxIsOpen) {
    TfmMain& main = start(2);
    setEditorText(main.mmOutput, "one two three");
    bool closed = false;
    // Runs while the failure box is open. The flag is set before the close, so a box shown during
    // the close does not start another one.
    fixture.reporter.whileShown = [&main, &closed] {
        if (!closed) {
            closed = true;
            main.close();
        }
    };
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    // Waits for the hook and not for the send, as the close happens inside the box.
    ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }, 10000));
    // The close answered the box: the gate went on at once and ended.
    EXPECT_EQ(fakeGateScript().lines(),
              (std::vector<std::string>{"sent one to 0501234567", "after the failure"}));
    auto kept = fileio::readLines(fixture.dataFile("telephone.dat"));
    ASSERT_TRUE(kept);
    // The number reaches the history file even though the send failed and the window was closed in
    // the middle of it.
    EXPECT_NE(std::find(kept->begin(), kept->end(), "0501234567"), kept->end());
    // The hook refers to locals of this test, while fixture is a member and outlives them, so the
    // program is stopped before they go.
    fixture.stop();
}

}  // namespace
