#include "settings/phone.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/smsmain.h"
#include "gates/logic/phone_settings.h"
#include "servers/phone_server.h"
#include "settings/logic/settings.h"
#include "settings/options.h"
#include "support/check_row.h"
#include "support/input.h"
#include "support/memory_key_holder.h"
#include "support/modal.h"
#include "support/phone_dialog.h"
#include "support/window_test.h"
#include "ui/announcer.h"

using namespace std::chrono_literals;

namespace {

class PhoneDialog : public ::testing::Test {
protected:
    void start() {
        fixture.start();
        dialog = phoneDialog(*fixture.program);
        dialog->ensureControls();
        options = fixture.program->fmOptions();
        options->ensureControls();
        dialog->setCheckLimits({2s, 2s});
    }
    // Opens the dialog by the Options dialog's "настройка телефона", as the user does.
    template <typename Inside>
    void throughOptions(Inside inside) {
        whileModal(
            *options, [&] { options->exec(); },
            [&] {
                whileModal(
                    *dialog, [&] { click(options->gateButton("phone")); }, inside);
                click(options->SpeedButton1);
            });
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }
    QString check() { return runCheck(*dialog); }

    ProgramFixture fixture;
    TfmOptions* options = nullptr;
    TfmPhone* dialog = nullptr;
};

}  // namespace

TEST_F(PhoneDialog, HasItsControlsAndTheAddressHintOnly) {
    start();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Настройка телефона"));
    EXPECT_EQ(options->gateButton("phone")->text(), QStringLiteral("настройка телефона"));
    EXPECT_TRUE(dialog->edUrl->text().isEmpty());
    EXPECT_EQ(dialog->edUrl->placeholderText(), QStringLiteral("http://192.168.1.2:8080"));
    EXPECT_EQ(dialog->edUser->text(), QStringLiteral("sms"));
    EXPECT_EQ(dialog->edPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog->lbPassNotice->isHidden());
    EXPECT_EQ(dialog->sbCheck->text(), QStringLiteral("Проверить"));
}

TEST_F(PhoneDialog, OkKeepsTheValuesSealedForTheNextRunAndCancelPutsThemBack) {
    start();
    throughOptions([&] {
        type(dialog->edUrl, QStringLiteral("https://api.sms-gate.app/3rdparty/v1"));
        type(dialog->edUser, QStringLiteral("ivan"));
        type(dialog->edPassword, QStringLiteral("пароль"));
        type(dialog->edCaFile, QStringLiteral("/etc/phone.pem"));
        click(dialog->SpeedButton1);
    });
    throughOptions([&] {
        type(dialog->edUrl, QStringLiteral("http://other"));
        click(dialog->SpeedButton2);
    });
    Settings live = fixture.program->fmMain()->currentSettings();
    EXPECT_EQ(ownText(live, gates::phone_settings::kUrl), "https://api.sms-gate.app/3rdparty/v1");
    EXPECT_EQ(ownText(live, gates::phone_settings::kUser), "ivan");
    EXPECT_EQ(ownText(live, gates::phone_settings::kCaFile), "/etc/phone.pem");
    fixture.program->fmMain()->close();
    EXPECT_TRUE(fixture.reporter.reports.empty());
    std::string file = fixture.readSettings();
    EXPECT_NE(file.find("\"PhoneUrl\"=\"https://api.sms-gate.app/3rdparty/v1\""),
              std::string::npos);
    EXPECT_NE(file.find("\"PhonePass\"=hex:"), std::string::npos);
    fixture.stop();

    start();
    EXPECT_EQ(dialog->edUrl->text(), QStringLiteral("https://api.sms-gate.app/3rdparty/v1"));
    EXPECT_EQ(dialog->edUser->text(), QStringLiteral("ivan"));
    EXPECT_EQ(dialog->edPassword->text(), QStringLiteral("пароль"));
    EXPECT_EQ(dialog->edCaFile->text(), QStringLiteral("/etc/phone.pem"));
}

TEST_F(PhoneDialog, APasswordThatCannotBeOpenedIsWrittenBackAsItWas) {
    // The blob is sealed with the key of a second holder, so the program started below cannot open
    // it. The password box then stays empty, and confirming another field must not replace the
    // stored blob by that emptiness.
    MemoryKeyHolder otherKeys;
    PasswordProtection other(otherKeys);
    const std::string blob = other.protect("pa55").value();
    RegKey key;
    key.set("PhoneUrl", std::string("http://phone"));
    key.set("PhonePass", RegKey::Binary{blob});
    ASSERT_TRUE(fixture.store.close(key));
    start();
    EXPECT_TRUE(dialog->edPassword->text().isEmpty());
    EXPECT_FALSE(dialog->lbPassNotice->isHidden());
    throughOptions([&] {
        type(dialog->edUser, QStringLiteral("ivan"));
        click(dialog->SpeedButton1);
    });
    fixture.program->fmMain()->close();
    EXPECT_EQ(RegFileStore(fixture.settingsFile()).open().binary("PhonePass"), blob);
}

TEST_F(PhoneDialog, CheckSaysWhatItFoundWithoutBlockingTheWindow) {
    PhoneServer phone;
    ASSERT_TRUE(phone.running());
    start();
    // What a check found shows only while the dialog does.
    dialog->show();
    const QString address =
        QString::fromStdString("http://127.0.0.1:" + std::to_string(phone.port()));
    type(dialog->edUrl, address);
    type(dialog->edPassword, QStringLiteral("secret"));
    EXPECT_EQ(check(), QStringLiteral("Телефон отвечает по адресу ") + address +
                           QStringLiteral("\nПриложение работает, версия 1.40.0\nВход выполнен: "
                                          "имя пользователя и пароль приняты"));
    type(dialog->edPassword, QStringLiteral("wrong"));
    EXPECT_TRUE(
        check().endsWith(QStringLiteral("Телефон не принял имя пользователя или пароль: проверьте "
                                        "их в окне «Настройка телефона»")));
    type(dialog->edUrl, QStringLiteral("192.168.1.2"));
    EXPECT_TRUE(check().startsWith(QStringLiteral("Адрес телефона должен иметь вид")));
    // All four requests belong to the first two checks; the third address does not lead to this
    // server and adds none.
    EXPECT_EQ(phone.requests().size(), 4u);
}
