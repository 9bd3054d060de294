/*
 * Drives real sends of the main window through the two web gateways against a local capture
 * server, then checks the posts that arrived, the status bar and the reported boxes. A test calls
 * start, fills the editor, sets the server's replies and calls send, which serves events until the
 * window is idle. Anything that must happen in mid-send is queued beforehand with duringTheSend.
 * The fixture's reporter records boxes and questions, and they add up over the sends of one test.
 * A long text goes out last part first, so the first request recorded holds its tail.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/smsmain.h"
#include "gates/logic/web_gate.h"
#include "servers/capture_server.h"
#include "servers/tinyproxy.h"
#include "settings/options.h"
#include "settings/proxy.h"
#include "support/program_fixture.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"
#include "ui/win_text.h"

using namespace std::chrono_literals;

namespace {

// The request must hold the blank line that ends its headers; the 4 steps over its two line
// breaks.
std::string bodyOf(const std::string& request) {
    return request.substr(request.find("\r\n\r\n") + 4);
}

// The main window with both web gateways on a capture server of its own.
class WebSendWindow : public ::testing::Test {
protected:
    TfmMain& start(TGate gate) {
        // The settings have to be in place before the program starts, as it takes the gate, phone
        // and hosts from them. The dword is seven zeros and the gate's value, so that value must
        // be one digit: 2 would give 00000002.
        fixture.writeSettings(
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
            "\"LastPhone\"=\"0501234567\"\r\n"
            "\"Gate\"=dword:0000000" +
            std::to_string(static_cast<int>(gate)) + "\r\n\"KyivstarHost\"=\"" + server.address() +
            "\"\r\n\"OrbisHost\"=\"" + server.address() + "\"\r\n");
        fixture.start();
        TfmMain& main = *fixture.program->fmMain();
        main.setHttpLimits({2s, 5s});
        return main;
    }
    // Sends and waits, serving the window's events, until the send is over.
    static void send(TfmMain& main) {
        main.sbSend->click();
        // A send that is refused or already over leaves sending() false, and the wait returns at
        // once; otherwise it gives up after 10 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    }
    // Runs during the send, once the first request has arrived.
    void duringTheSend(std::function<void()> step) {
        // A zero timer fires only once events are served, which happens inside send, so
        // duringTheSend must be called before it. The step is copied, but what it captures by
        // reference must live until send returns.
        QTimer::singleShot(0, [this, step] {
            ASSERT_TRUE(server.waitForRequests(1, 5s));
            // What the send has reported so far reaches the window first.
            QCoreApplication::processEvents();
            step();
        });
    }
    std::vector<std::string> reportTexts() const {
        std::vector<std::string> texts;
        for (const auto& r : fixture.reporter.reports) {
            texts.push_back(r.text);
        }
        return texts;
    }

    // Declared ahead of the fixture and so destroyed after it: the server outlives the program
    // that posts to it.
    CaptureServer server;
    ProgramFixture fixture;
};

TEST_F(WebSendWindow, PostsTheTextAsItStoodAtTheStartWhileTheWindowStaysResponsive) {
    TfmMain& main = start(TGate::gtKyivstar);
    // 151 characters make two parts, of 150 and 1, so the "b" is a part by itself.
    setEditorText(main.mmOutput, std::string(150, 'a') + "b");
    // The delay keeps the first post unanswered while the step runs, which is why the panel still
    // reads 0 of 2.
    server.script({CaptureServer::later(CaptureServer::status(200), 300ms)});
    bool editorEnabled = true;
    QString panel;
    duringTheSend([&] {
        editorEnabled = main.mmOutput->isEnabled();
        panel = main.sbrStatus->panelText(2);
        // None of this reaches the parts already counted, and no second send starts.
        setEditorText(main.mmOutput, "changed");
        main.rgKir->setItemIndex(1);
        main.edTel->setText(QStringLiteral("999"));
        main.sbSend->click();
        EXPECT_TRUE(main.sending());
    });
    send(main);
    EXPECT_FALSE(editorEnabled);
    EXPECT_EQ(panel, QStringLiteral("Отправлено 0 из 2"));
    EXPECT_FALSE(main.sending());
    EXPECT_TRUE(main.mmOutput->isEnabled());
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Отправлено 2 из 2"));
    EXPECT_TRUE(fixture.reporter.reports.empty());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The second part goes first. len is what the part leaves of 160: 160 - 1 = 159 here and 160 -
    // 150 = 10 for the other.
    EXPECT_EQ(bodyOf(requests[0]), "to_addr=0501234567&dcs=0&new_body=b&len=159");
    EXPECT_EQ(bodyOf(requests[1]),
              "to_addr=0501234567&dcs=0&new_body=" + std::string(150, 'a') + "&len=10");
    EXPECT_EQ(server.connections(), 2u);
}

TEST_F(WebSendWindow, AFailureAtTheSecondOfThreePostsBeepsShowsTheBoxAndFreesTheEditor) {
    TfmMain& main = start(TGate::gtOrbis);
    TfmOptions* options = fixture.program->fmOptions();
    options->ensureControls();
    options->cbNumeric->setChecked(true);
    setEditorText(main.mmOutput, std::string(300, 'x'));
    // The 400 ends the send at the second post. The third part is never posted, hence two requests
    // and a panel that stays at 1 of 3.
    server.script({CaptureServer::status(200), CaptureServer::status(400)});
    send(main);
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    const auto& report = fixture.reporter.reports.front();
    EXPECT_TRUE(report.beep);
    EXPECT_EQ(report.icon, Reporter::Icon::Warning);
    EXPECT_EQ(report.title, "Ошибка");
    // The gateway's status line on a line of its own.
    EXPECT_EQ(report.text, "Произошла ошибка при отправке SMS\nответ сервера: HTTP/1.0 400 Test");
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Отправлено 1 из 3"));
    EXPECT_TRUE(main.mmOutput->isEnabled());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // With numbering on, "(3)" stands before the last part's 52 characters but is not counted in
    // kolvo: 160 - 52 = 108.
    EXPECT_EQ(bodyOf(requests[0]), "num=0501234567&kolvo=108&mes=(3)" + std::string(52, 'x'));
}

TEST_F(WebSendWindow, ClosingDuringASendEndsItWithoutABoxAfterTheWholeRequest) {
    TfmMain& main = start(TGate::gtKyivstar);
    // 400 characters make parts of 150, 150 and 100. Part 3 is posted first, so it is the one left
    // in doubt, with len 160 - 100 = 60.
    setEditorText(main.mmOutput, std::string(400, 'z'));
    server.setFallback(CaptureServer::stall());
    duringTheSend([&main] { main.close(); });
    auto begun = std::chrono::steady_clock::now();
    send(main);
    // The bound is below the 5 seconds given as the second limit in start, so a send that sat that
    // out would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 4s);
    EXPECT_TRUE(fixture.reporter.reports.empty());
    // The request had all left: the part in hand may have reached the gateway.
    EXPECT_EQ(main.sbrStatus->panelText(2),
              QStringLiteral("Часть 3 могла уйти: сервер не успел её подтвердить"));
    EXPECT_TRUE(main.mmOutput->isEnabled());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(bodyOf(requests[0]),
              "to_addr=0501234567&dcs=0&new_body=" + std::string(100, 'z') + "&len=60");
    EXPECT_TRUE(std::filesystem::exists(fixture.settingsFile()));
}

TEST_F(WebSendWindow, AProxyUserNameWithAColonIsRefusedBeforeAnythingIsSent) {
    TfmMain& main = start(TGate::gtOrbis);
    TfmProxy* proxy = fixture.program->fmProxy();
    proxy->ensureControls();
    proxy->edProxy->setText(QString::fromStdString(server.address()));
    // Basic sign-in joins name and password with a colon, so a name holding one would be split in
    // the wrong place. The capture server is set as the proxy, so its count of 0 connections shows
    // that the refusal came before connecting.
    proxy->edUser->setText(QStringLiteral("bob:x"));
    setEditorText(main.mmOutput, "hello");
    send(main);
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_TRUE(fixture.reporter.reports.front().beep);
    EXPECT_EQ(fixture.reporter.reports.front().text,
              "Имя пользователя прокси не может содержать двоеточие");
    EXPECT_EQ(server.connections(), 0u);
    EXPECT_TRUE(main.mmOutput->isEnabled());
    EXPECT_EQ(main.sbrStatus->panelText(2), QString());
}

TEST_F(WebSendWindow, ThroughTheProxyOfTheProxyDialogItsHostPortWinningOverThePortBox) {
    Tinyproxy tinyproxy(fixture.folder.path(), "bob", "secret");
    if (!tinyproxy.running()) {
        GTEST_SKIP() << "tinyproxy did not start (scripts/setup.sh installs it)";
    }
    TfmMain& main = start(TGate::gtKyivstar);
    TfmProxy* proxy = fixture.program->fmProxy();
    proxy->ensureControls();
    proxy->edProxy->setText(QStringLiteral("127.0.0.1:%1").arg(tinyproxy.port()));
    // The box names port 1 while the host field carries the real one; getting an answer from
    // tinyproxy shows which of them was used.
    proxy->edPort->setText(QStringLiteral("1"));
    setEditorText(main.mmOutput, "Hi");
    send(main);
    // Without a sign-in the proxy answers 407: the box names the proxy's password.
    EXPECT_EQ(reportTexts(),
              std::vector<std::string>{
                  std::string(gates::kWebSendFailure) + "\n" + gates::kProxyRefusedSignIn +
                  "\nответ сервера: HTTP/1.0 407 Proxy Authentication Required"});
    proxy->edUser->setText(QStringLiteral("bob"));
    proxy->edPassword->setText(QStringLiteral("wrong"));
    send(main);
    ASSERT_EQ(reportTexts().size(), 2u);
    // A wrong password gets 401, not 407, and the box goes straight from the failure text to the
    // server's line, without the hint about the proxy's sign-in.
    EXPECT_TRUE(reportTexts()[1].starts_with(std::string(gates::kWebSendFailure) +
                                             "\nответ сервера: HTTP/1.0 401 "))
        << reportTexts()[1];
    // Both refusals came from the proxy itself, and neither message got as far as the gateway.
    EXPECT_EQ(server.connections(), 0u);

    proxy->edPassword->setText(QStringLiteral("secret"));
    send(main);
    // Still the two boxes of the earlier attempts: the third send added none.
    EXPECT_EQ(reportTexts().size(), 2u);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(bodyOf(requests[0]), "to_addr=0501234567&dcs=0&new_body=Hi&len=158");
}

TEST_F(WebSendWindow, ANonAsciiProxyPasswordGoesAsBase64OfItsWindows1251Bytes) {
    // The capture server stands for the proxy, to show the header itself.
    TfmMain& main = start(TGate::gtOrbis);
    TfmProxy* proxy = fixture.program->fmProxy();
    proxy->ensureControls();
    proxy->edProxy->setText(QString::fromStdString(server.address()));
    proxy->edUser->setText(QStringLiteral("bob"));
    proxy->edPassword->setText(QStringLiteral("пароль"));
    send(main);
    EXPECT_TRUE(fixture.reporter.reports.empty());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // In Windows-1251 "bob:пароль" is ten bytes, 62 6F 62 3A EF E0 F0 EE EB FC, one for each
    // letter. UTF-8 would take two for each Cyrillic letter and give another header.
    EXPECT_NE(requests[0].find("\r\nProxy-Authorization: Basic Ym9iOu/g8O7r/A==\r\n"),
              std::string::npos)
        << requests[0];
    // A proxy is given the full address in the request line, not just the path.
    EXPECT_TRUE(requests[0].starts_with("POST http://127.0.0.1:"));
}

}  // namespace

// The gateways take Windows-1251: what the code page lacks is asked about,
// counted as the "?" it becomes, and the same text counts as the phone would
// once the phone is chosen.
TEST_F(WebSendWindow, CharactersTheCodePageLacksAreAskedAboutAndCountedByTheGate) {
    TfmMain& main = start(TGate::gtOrbis);
    // The subject box is hidden: what it holds is not sent.
    main.edSabject->setText(QStringLiteral("Zürich"));
    // Eight code points: five in "café " with its space, one for the face and two for the flag.
    // The é, the face and both halves of the flag are the 4 asked about.
    setEditorText(main.mmOutput, "café 😀🇺🇦");
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 8"));
    server.script({CaptureServer::status(200)});
    // Clicked directly, without send's wait: the reporter's answer is still no, so no send may
    // have begun by the next lines.
    main.sbSend->click();
    EXPECT_EQ(fixture.reporter.questions,
              std::vector<std::string>{"Этот шлюз передаёт только символы Windows-1251: 4 "
                                       "символов сообщения уйдут как «?». Отправить всё равно?"});
    EXPECT_FALSE(main.sending());
    EXPECT_TRUE(server.requests().empty());

    fixture.reporter.answer = true;
    send(main);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Each lacking character goes as one "?", so the length is 8 and kolvo is 160 - 8 = 152.
    EXPECT_EQ(bodyOf(requests[0]), "num=0501234567&kolvo=152&mes=caf%3F+%3F%3F%3F");
    // The editor keeps what was typed.
    EXPECT_EQ(main.mmOutput->toPlainText(), QStringLiteral("café 😀🇺🇦"));

    main.setGate(TGate::gtPhone);
    // Has the panel count again under the new gate. The phone's count is in UTF-16 units: 5 for
    // "café ", 2 for the face and 4 for the flag make 11.
    main.mmOutputChange();
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 11"));
}
