#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "support/win_bytes.h"
#include "support/window_test.h"
#include "ui/status_bar.h"

namespace {

class TransCommand : public WindowTest<&Program::fmMain> {
protected:
    static void click(TfmMain& main) { QTest::mouseClick(main.sbTrans, Qt::LeftButton); }
};

TEST_F(TransCommand, ShippedTableKeepsTheLinesAndTheCountsFollow) {
    TfmMain& main = start();
    main.mmOutput->setPlainText(QStringLiteral("Щука\nёж, 5!\nЮг"));
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Shchuka\nyozh, 5!\nYug"));
    EXPECT_EQ(main.mmOutput->blockCount(), 3);
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 18"));

    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Shchuka\nyozh, 5!\nYug"));
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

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
    fixture.writeData("trans.dat", win("192=A\r200=\n0193=B\n 194=V\r\n195=g = h\r\n"
                                       "192=X\r\n196"));
    main.mmOutput->setPlainText(QStringLiteral("АИБВГД"));
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("AИБВg = hД"));

    fixture.writeData("trans.dat", "200=I");
    click(main);
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("AIБВg = hД"));
}

TEST_F(TransCommand, ATableThatCannotBeReadIsReportedAndTheTextStays) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "missing");
        ProgramFixture local;
        std::filesystem::remove(local.dataFile("trans.dat"));
        if (folder) {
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

        QTest::mouseClick(main.sbTrans, Qt::LeftButton);
        EXPECT_EQ(local.reporter.reports.size(), 2u);
        EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("Привет"));
    }
}

}  // namespace
