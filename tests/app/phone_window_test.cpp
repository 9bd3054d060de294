#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <nlohmann/json.hpp>

#include "app/smsmain.h"
#include "servers/phone_server.h"
#include "settings/options.h"
#include "settings/phone.h"
#include "support/program_fixture.h"
#include "ui/radio_group.h"
#include "ui/status_bar.h"

using namespace std::chrono_literals;

namespace {

// Every Cyrillic letter of Windows-1251, in the order of its bytes.
const QString kCyrillicLetters = QStringLiteral(
    "ЂЃѓЉЊЌЋЏђљњќћџЎўЈҐЁЄЇІіґёєјЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");

// The program with the phone chosen in Options and its address typed in
// "Настройка телефона".
class PhoneWindow : public ::testing::Test {
protected:
    TfmMain& start() {
        fixture.start();
        TfmOptions& options = *fixture.program->fmOptions();
        options.ensureControls();
        options.rgGate->setItemIndex(3);
        options.SpeedButton1Click();
        TfmPhone& dialog = *fixture.program->fmPhone();
        dialog.ensureControls();
        dialog.edUrl->setText(
            QString::fromStdString("http://127.0.0.1:" + std::to_string(phone.port())));
        dialog.edPassword->setText(QStringLiteral("secret"));
        TfmMain& main = *fixture.program->fmMain();
        main.LayoutForGate();
        main.setHttpLimits({2s, 5s});
        return main;
    }
    PhoneServer phone;
    ProgramFixture fixture;
};

TEST_F(PhoneWindow, SendsEveryCyrillicLetterInUtf8AndShowsWhatThePhoneSaid) {
    ASSERT_TRUE(phone.running());
    TfmMain& main = start();
    EXPECT_EQ(main.gate(), TGate::gtPhone);
    // The number box and the editor; the phone picks the encoding itself.
    EXPECT_FALSE(main.rgKir->isVisibleTo(&main));
    EXPECT_FALSE(main.cbProvide->isVisibleTo(&main));
    EXPECT_FALSE(main.edSabject->isVisibleTo(&main));
    EXPECT_TRUE(main.edTel->isVisibleTo(&main));
    EXPECT_TRUE(main.mmOutput->isVisibleTo(&main));

    main.edTel->setText(QStringLiteral("+380 50 123-45-67"));
    // Typed as the user types it; the editor holds Windows-1251 only.
    main.mmOutput->insertPlainText(kCyrillicLetters + QStringLiteral(" ✓"));
    ASSERT_EQ(main.mmOutput->toPlainText(), kCyrillicLetters + QStringLiteral(" ?"));
    // 96 characters, one of them Cyrillic: UCS-2, two SMS of 67.
    EXPECT_EQ(main.sbrStatus->panelText(0), QStringLiteral("Символов: 96"));
    EXPECT_EQ(main.sbrStatus->panelText(1), QStringLiteral("SMS-Сообщений: 2"));

    // Pressed twice quickly: one request.
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.sending(); }, 10000));
    EXPECT_EQ(main.sbrStatus->panelText(2), QStringLiteral("Телефон принял SMS: ожидает отправки"));
    EXPECT_TRUE(fixture.reporter.reports.empty());
    const auto requests = phone.requests();
    ASSERT_EQ(requests.size(), 1u);
    auto body = nlohmann::json::parse(requests[0].substr(requests[0].find("\r\n\r\n") + 4));
    EXPECT_EQ(body["textMessage"]["text"], (kCyrillicLetters + QStringLiteral(" ?")).toStdString());
    EXPECT_EQ(body["phoneNumbers"], nlohmann::json::array({"+380501234567"}));
}

TEST_F(PhoneWindow, WithoutAnAddressSendRefusesAndAsksForIt) {
    TfmMain& main = start();
    fixture.program->fmPhone()->edUrl->clear();
    main.edTel->setText(QStringLiteral("0501234567"));
    main.mmOutput->setPlainText(QStringLiteral("привет"));
    QTest::mouseClick(main.sbSend, Qt::LeftButton);
    EXPECT_FALSE(main.sending());
    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_EQ(fixture.reporter.reports[0].text,
              "Не указан адрес телефона. Укажите его в окне «Настройка телефона» (кнопка "
              "«настройка телефона» в настройках)");
    EXPECT_TRUE(phone.requests().empty());
}

}  // namespace
