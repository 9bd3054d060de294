/*
 * Drives the SMTP login dialog as a user would and checks its layout, the values it keeps, its
 * refusals and its connection check. Tests about kept values open it through the Options dialog,
 * then compare the live settings, the file written when the main window closes, and sometimes a
 * second run. The check is run against local test servers, and its result is read from the
 * dialog's label once checkFinished has come. Anything the program should find at start-up has to
 * be stored before start().
 */
#include "settings/smtp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "common/cp1251.h"
#include "servers/mail_sink.h"
#include "servers/scripted_server.h"
#include "servers/test_certificates.h"
#include "settings/logic/settings.h"
#include "settings/options.h"
#include "support/check_row.h"
#include "support/input.h"
#include "support/memory_key_holder.h"
#include "support/modal.h"
#include "support/window_test.h"
#include "ui/announcer.h"
#include "ui/radio_group.h"

using namespace std::chrono_literals;

namespace {

class SmtpDialog : public WindowTest<&Program::fmSmtp> {
protected:
    // Hides the base's start(), hence the qualified call, which gives the dialog. The 2-second
    // limits stay well under the 10 seconds runCheck waits, so a server that hangs still gives a
    // result in time; a test that needs other limits sets them after this.
    void start() {
        smtp = &WindowTest::start();
        smtp->ensureControls();
        options = fixture.program->fmOptions();
        options->ensureControls();
        smtp->setCheckTimeouts({2s, 2s});
    }
    // Opens the dialog by the Options dialog's "вход на сервер", as the user does.
    template <typename Inside>
    void throughOptions(Inside inside) {
        // inside runs while the SMTP dialog is open over Options, and each caller ends it by
        // clicking Ok or Cancel there. Options is then closed with its own Ok.
        whileModal(
            *options, [&] { options->exec(); },
            [&] {
                whileModal(
                    *smtp, [&] { click(options->SpeedButton4); }, inside);
                click(options->SpeedButton1);
            });
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }
    // Sets every field, an empty string clearing its box, so nothing is carried over from an
    // earlier fill. security is the index in the radio group: 0 for none, 1 for STARTTLS, 2 for
    // SSL/TLS.
    void fill(int security, const QString& port, const QString& user, const QString& password,
              const QString& caFile) {
        tick(smtp->rgSecurity->item(security));
        type(smtp->edPort, port);
        type(smtp->edUser, user);
        type(smtp->edPassword, password);
        type(smtp->edCaFile, caFile);
    }
    // Runs "Проверить" and waits for what it found; the window stays live meanwhile.
    QString check() { return runCheck(*smtp); }

    TfmOptions* options = nullptr;
    TfmSmtp* smtp = nullptr;
};

}  // namespace

TEST_F(SmtpDialog, HasItsControlsAndTheUsualPortShowsInTheEmptyBox) {
    start();
    EXPECT_EQ(smtp->windowTitle(), QStringLiteral("Настройка SMTP"));
    EXPECT_EQ(smtp->minimumSize(), smtp->maximumSize());
    EXPECT_EQ(smtp->palette().color(QPalette::Window), QColor(58, 110, 165));
    EXPECT_EQ(smtp->rgSecurity->item(0)->text(), QStringLiteral("Нет"));
    EXPECT_EQ(smtp->rgSecurity->item(1)->text(), QStringLiteral("STARTTLS"));
    EXPECT_EQ(smtp->rgSecurity->item(2)->text(), QStringLiteral("SSL/TLS"));
    EXPECT_EQ(smtp->rgSecurity->itemIndex(), 0);
    EXPECT_EQ(smtp->SpeedButton1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(smtp->SpeedButton2->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(smtp->sbCheck->text(), QStringLiteral("Проверить"));
    EXPECT_EQ(smtp->edPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(smtp->lbPassNotice->isHidden());
    // No control overlaps another, and each lies inside the window.
    QList<QWidget*> controls;
    // Each control is compared with those already gone through, so every pair is checked once.
    for (QWidget* w : smtp->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(smtp->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (QWidget* other : controls) {
            // isVisibleTo asks whether the control would show along with the window, so hidden
            // ones, such as the password notice here, may share a place with others.
            if (w->isVisibleTo(smtp) && other->isVisibleTo(smtp)) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << w->objectName().toStdString() << " " << other->objectName().toStdString();
            }
        }
        controls << w;
    }
    const QString ports[] = {"25", "587", "465"};
    // Item 0 is already chosen at the start, so it comes last: each tick is then a real change,
    // and the last one must bring 25 back.
    for (int i : {1, 2, 0}) {
        tick(smtp->rgSecurity->item(i));
        EXPECT_EQ(smtp->edPort->placeholderText(), ports[i]);
    }
    // The button fits beside "настройка прокси" without touching it.
    EXPECT_FALSE(options->SpeedButton4->geometry().intersects(options->SpeedButton3->geometry()));
}

TEST_F(SmtpDialog, OkKeepsTheValuesForTheNextRunAndCancelPutsThemBack) {
    start();
    // Cyrillic checks the conversion between the box and the cp1251 settings, while the ASCII tail
    // has the same bytes in either encoding and can be searched for in the file.
    const std::string password = cp1251::fromUtf8("пароль-s3cr3t");
    throughOptions([&] {
        fill(1, "2587", QStringLiteral("ivan@mail.ua"),
             QString::fromStdString(cp1251::toUtf8(password)), QStringLiteral("/etc/ca.pem"));
        click(smtp->SpeedButton1);
    });
    // Every field differs from the first visit, so a single one that Cancel failed to put back
    // would show below.
    throughOptions([&] {
        fill(2, "1", QStringLiteral("boris"), QStringLiteral("other"), QString());
        click(smtp->SpeedButton2);
    });
    Settings live = fixture.program->fmMain()->currentSettings();
    EXPECT_EQ(live.SmtpLogin.security, smtp::Security::StartTls);
    EXPECT_EQ(live.SmtpLogin.port, "2587");
    EXPECT_EQ(live.SmtpLogin.user, "ivan@mail.ua");
    EXPECT_EQ(live.SmtpLogin.password, password);
    EXPECT_EQ(live.SmtpLogin.caFile, "/etc/ca.pem");

    // Closing the main window writes the settings, so the file is read after it.
    fixture.program->fmMain()->close();
    EXPECT_TRUE(fixture.reporter.reports.empty());
    std::string file = fixture.readSettings();
    EXPECT_EQ(file.find("s3cr3t"), std::string::npos) << "the password in the clear";
    fixture.stop();
    start();
    EXPECT_EQ(smtp->rgSecurity->itemIndex(), 1);
    EXPECT_EQ(smtp->edPort->text(), QStringLiteral("2587"));
    EXPECT_EQ(smtp->edUser->text(), QStringLiteral("ivan@mail.ua"));
    EXPECT_EQ(smtp->edPassword->text().toStdString(), cp1251::toUtf8(password));
    EXPECT_EQ(smtp->edCaFile->text(), QStringLiteral("/etc/ca.pem"));
}

TEST_F(SmtpDialog, APortInTheHostAndAnotherInThePortBoxAreRefusedAtOk) {
    start();
    // The host is typed in Options, outside the SMTP dialog, and the refusal compares its port,
    // 2525, with the 587 in the port box.
    options->cbHost->setEditText(QStringLiteral("mx.test:2525"));
    throughOptions([&] {
        fill(0, "587", QString(), QString(), QString());
        click(smtp->SpeedButton1);
        // Ok with a conflict reports it and leaves the dialog open for a correction.
        EXPECT_TRUE(smtp->isVisible());
        ASSERT_EQ(fixture.reporter.reports.size(), 1u);
        EXPECT_TRUE(fixture.reporter.reports[0].text.starts_with(
            "Порт указан и в адресе SMTP-сервера, и в поле «Порт»"));
        EXPECT_NE(fixture.reporter.reports[0].text.find("Действует порт из адреса сервера"),
                  std::string::npos);
        // The same port in both places is no conflict: this Ok goes through, and the count of
        // reports below stays at one.
        type(smtp->edPort, QStringLiteral("2525"));
        click(smtp->SpeedButton1);
    });
    EXPECT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.program->fmMain()->currentSettings().SmtpLogin.port, "2525");
}

TEST_F(SmtpDialog, APasswordThatCannotBeOpenedIsWrittenBackAsItWas) {
    MemoryKeyHolder otherKeys;
    // Seals the password with keys of its own, which the program under test does not have, so the
    // blob is well formed but cannot be opened there.
    PasswordProtection other(otherKeys);
    const std::string blob = other.protect("pa55").value();
    RegKey key;
    key.set("SmtpSecurity", std::uint32_t{2});
    key.set("SmtpUser", std::string("ivan"));
    key.set("SmtpPass", RegKey::Binary{blob});
    // Puts the key in the settings store before the program starts and reads it.
    ASSERT_TRUE(fixture.store.close(key));
    start();
    EXPECT_EQ(smtp->rgSecurity->itemIndex(), 2);
    EXPECT_TRUE(smtp->edPassword->text().isEmpty());
    EXPECT_FALSE(smtp->lbPassNotice->isHidden());
    // Only the user is changed. The password box is empty because the blob could not be opened,
    // and Ok must not take that for a password the user cleared.
    throughOptions([&] {
        type(smtp->edUser, QStringLiteral("ivan2"));
        click(smtp->SpeedButton1);
    });
    fixture.program->fmMain()->close();
    // Read from the file by a new store, and compared byte for byte with the blob put in.
    EXPECT_EQ(RegFileStore(fixture.settingsFile()).open().binary("SmtpPass"), blob);
}

TEST_F(SmtpDialog, CheckSaysWhatHappenedWithoutBlockingTheWindow) {
    const auto& certificates = TestCertificates::get();
    ASSERT_TRUE(certificates.made());
    MailSink sink(certificates.tls() + QStringList{"--auth", "ivan", "pa55"});
    ASSERT_TRUE(sink.running());
    start();
    options->cbHost->setEditText(QString::fromStdString(sink.address()));
    const QString ca = QString::fromStdString(certificates.caFile());
    struct Case {
        const char* name;
        int security;
        QString user, password, caFile;
        QString account;
    };
    const QString connected = QStringLiteral("Соединение с сервером ") +
                              QString::fromStdString(sink.address()) +
                              QStringLiteral(" установлено");
    // The first case succeeds, and each of the others changes one thing in it: the password, the
    // certificates file or the security. The message can therefore come only from that change.
    const Case cases[] = {
        {"signed in", 2, "ivan", "pa55", ca,
         connected + QStringLiteral("\nСертификат сервера подтверждён, соединение защищено\n"
                                    "Вход на сервер выполнен")},
        {"a refused password", 2, "ivan", "wrong", ca,
         QStringLiteral("Сервер отказал во входе: 535 5.7.8 Authentication credentials invalid")},
        {"an authority not trusted", 2, "ivan", "pa55", "",
         QStringLiteral("Сертификат сервера не прошёл проверку: сертификат выдан неизвестным "
                        "удостоверяющим центром")},
        {"a password without TLS", 0, "ivan", "pa55", ca,
         QStringLiteral("Пароль передаётся только по защищённому соединению: выберите STARTTLS "
                        "или SSL/TLS в настройке SMTP")},
    };
    throughOptions([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The port box stays empty in every case, so it cannot conflict with the address typed
            // in Options.
            fill(c.security, "", c.user, c.password, c.caFile);
            QString account = check();
            EXPECT_EQ(account, c.account);
            // Needs a password in every case: an empty one is contained in any text, and this
            // would fail.
            EXPECT_FALSE(account.contains(c.password)) << "the password shown";
        }
        click(smtp->SpeedButton2);
    });
    // A check may sign in, but it must not send a mail.
    EXPECT_TRUE(sink.mails().empty());
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

TEST_F(SmtpDialog, ClosingDuringACheckEndsIt) {
    ScriptedServer silent({"", false, false, true}, ScriptedServer::willing);
    start();
    // Replaces the 2 seconds set by start(). With 30 seconds, a check that ends within the
    // 5-second wait below was ended by the closing and not by its time limit.
    smtp->setCheckTimeouts({30s, 30s});
    // The dialog is opened directly here, without Options, so it is given the server by hand.
    smtp->setServer(silent.address());
    QSignalSpy done(smtp, &TfmSmtp::checkFinished);
    whileModal(
        *smtp, [&] { smtp->exec(); },
        [&] {
            // By keyboard: the focus stays on the button while the check
            // runs, and a second Space starts no second check.
            smtp->sbCheck->setFocus(Qt::TabFocusReason);
            QTest::keyClick(smtp->sbCheck, Qt::Key_Space);
            EXPECT_EQ(smtp->focusWidget(), smtp->sbCheck);
            QTest::keyClick(smtp->sbCheck, Qt::Key_Space);
            EXPECT_TRUE(smtp->isVisible());
            EXPECT_EQ(smtp->lbCheck->text(), QStringLiteral("Проверка..."));
            // Closes the dialog while the check is still waiting for the server.
            click(smtp->SpeedButton1);
        });
    // The signal may have come before exec() returned, and wait() counts only new ones, so the spy
    // is looked at first.
    EXPECT_TRUE(!done.isEmpty() || done.wait(5000));
    // Exactly one, although Space was pressed twice.
    EXPECT_EQ(done.size(), 1);
}
