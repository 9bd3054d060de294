/*
 * Starts the program with its transport loader pointed at an empty folder, then tries an e-mail
 * send, a web send and a server check in turn. All three share one window, one reporter and one
 * scripted server, and are held to the same expectations: a single warning naming the file and
 * folder, and controls that remain usable. The server's connection count is read once at the end
 * and covers all the cases.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/smsmain.h"
#include "gates/logic/gate_table.h"
#include "servers/scripted_server.h"
#include "settings/options.h"
#include "settings/smtp.h"
#include "support/program_fixture.h"
#include "ui/win_text.h"

// Without the transport module no send or check starts, the user is told why
// and the window stays as it was, ready for the next try.
TEST(MissingTransport, NoSendOrCheckStartsAndTheUserIsToldWhy) {
    ScriptedServer server(ScriptedServer::greeting220(), ScriptedServer::willing);
    ProgramFixture fixture;
    fixture.writeSettings(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
        "\"KyivstarHost\"=\"" +
        server.address() + "\"\r\n");
    // Taken by reference, since the loader assigned below has to replace the one the running
    // program uses.
    Session& session = fixture.start();
    TempFolder empty;
    session.transport = gates::TransportLoader({false, {empty.path()}});
    TfmMain& main = *fixture.program->fmMain();
    TfmSmtp& smtp = *fixture.program->fmSmtp();
    smtp.ensureControls();
    TfmOptions& options = *fixture.program->fmOptions();
    options.ensureControls();
    // Sender, host, number and operator are all filled in so that no other complaint can take the
    // place of the one about the module.
    options.edOt->setText(QStringLiteral("ivan@ua"));
    options.cbHost->setEditText(QString::fromStdString(server.address()));
    main.edTel->setText(QStringLiteral("0501234567"));
    main.cbProvide->setCurrentIndex(main.cbProvide->findText(QStringLiteral("UMC")));
    setEditorText(main.mmOutput, "hello");
    smtp.setServer(server.address(), "ivan@ua");

    struct Case {
        const char* name;
        std::function<void()> start;
    };
    // The gate is set inside each send case because the window is reused from case to case.
    const Case cases[] = {
        {"e-mail",
         [&] {
             main.setGate(TGate::gtEmail);
             main.sbSend->click();
         }},
        {"web",
         [&] {
             main.setGate(TGate::gtKyivstar);
             main.sbSend->click();
         }},
        {"check", [&] { smtp.sbCheck->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the second case would find two reports and fail the size check.
        fixture.reporter.reports.clear();
        c.start();
        // Checked without waiting for events, so the refusal must be reported before the click
        // returns.
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        const auto& report = fixture.reporter.reports[0];
        EXPECT_EQ(report.text,
                  "Не удалось загрузить модуль отправки: не найден файл «libparlino_transport.so» "
                  "в «" +
                      empty.path().string() + "»");
        EXPECT_EQ(report.icon, Reporter::Icon::Warning);
        EXPECT_TRUE(report.beep);
        EXPECT_EQ(main.sbSend->text(), QStringLiteral("Отправить"));
        EXPECT_TRUE(main.mmOutput->isEnabled());
        EXPECT_FALSE(main.sending());
        // No check runs.
        EXPECT_TRUE(smtp.sbCheck->isEnabled());
    }
    EXPECT_EQ(server.connections(), 0);
}
