#include "app/smsmain.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/radio_group.h"
#include "app/status_bar.h"
#include "support/program_fixture.h"

namespace {

class MainWindow : public ::testing::Test {
protected:
    TfmMain& start() {
        fixture.start();
        return *fixture.session->forms.fmMain;
    }
    ProgramFixture fixture;
};

TEST_F(MainWindow, OpensWithItsCaptionSizeAndInitialPanels) {
    TfmMain& main = start();
    EXPECT_FALSE(fixture.session->endRequested);
    EXPECT_TRUE(fixture.reporter.reports.empty());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("SMS"));
    EXPECT_EQ(main.size(), QSize(674, 452));
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 0"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 0"));
    EXPECT_EQ(main.sbrStatus->panelText(2), QString());
    EXPECT_EQ(main.cbProvide->currentIndex(), -1);
    EXPECT_EQ(main.gate(), TGate::gtEmail);
}

}  // namespace
