#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/smsmain.h"
#include "gates/logic/gate_table.h"
#include "servers/modem_simulator.h"
#include "settings/modem.h"
#include "settings/options.h"
#include "support/program_fixture.h"
#include "support/test_clock.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"

using namespace std::chrono_literals;

namespace {

// The program with the modem chosen in Options and its port typed in
// "Настройка модема"; the wait for reports never ends by itself.
class ModemWindow : public ::testing::Test {
protected:
    TfmMain& start() {
        fixture.start();
        TfmOptions& options = *fixture.program->fmOptions();
        options.ensureControls();
        options.rgGate->setItemIndex(gates::rowNamed(gates::gateTable(), "modem")->storedIndex);
        options.SpeedButton1Click();
        auto& dialog = static_cast<TfmModem&>(*fixture.program->gateDialog("modem"));
        dialog.ensureControls();
        dialog.cbPort->setEditText(QString::fromStdString(modem.path()));
        TfmMain& main = *fixture.program->fmMain();
        main.LayoutForGate();
        main.setSendClock(clock);
        return main;
    }
    static void send(TfmMain& main, const QString& text) {
        main.edTel->setText(QStringLiteral("+380501234567"));
        main.mmOutput->setPlainText(text);
        main.sbSendClick();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }

    ModemSimulator modem{ModemSimulator::willing(), false};
    ProgramFixture fixture;
    std::shared_ptr<TestClock> clock = [] {
        auto held = std::make_shared<TestClock>();
        held->holdAt(0ms);
        return held;
    }();
};

TEST_F(ModemWindow, ANewSendTakesThePortFromTheWaitForReports) {
    TfmMain& main = start();
    send(main, QStringLiteral("первое"));
    ASSERT_TRUE(modem.waitForReceived(10));
    // Send is free again while the reports are awaited on the port.
    EXPECT_TRUE(main.sbrStatus->panelText(2).startsWith(QStringLiteral("SMS отправлено.")))
        << main.sbrStatus->panelText(2).toStdString();
    send(main, QStringLiteral("второе"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return modem.pdus().size() == 2; }, 10000));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

}  // namespace
