#include "settings/proxy.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <ostream>

#include "settings/logic/settings.h"
#include "support/modal.h"
#include "support/window_test.h"

namespace {

using Texts = std::array<QString, 4>;

class ProxyDialog : public WindowTest<&Program::fmProxy> {
protected:
    void start() { proxy = &WindowTest::start(); }
    // Stores a key as an earlier run would have left it.
    void store(const std::vector<std::pair<std::string, RegKey::Value>>& values) {
        RegKey key;
        for (const auto& [name, value] : values) {
            key.set(name, value);
        }
        ASSERT_TRUE(fixture.store.close(key));
    }
    RegKey::Binary sealed(std::string_view password) {
        return {fixture.passwords.protect(password).value()};
    }
    Texts boxes() const {
        return {proxy->edProxy->text(), proxy->edPort->text(), proxy->edUser->text(),
                proxy->edPassword->text()};
    }
    void typeIntoEveryBox(const Texts& texts) {
        QLineEdit* edits[] = {proxy->edProxy, proxy->edPort, proxy->edUser, proxy->edPassword};
        for (int i = 0; i < 4; ++i) {
            edits[i]->selectAll();
            QTest::keyClick(edits[i], Qt::Key_Delete);
            QTest::keyClicks(edits[i], texts[static_cast<std::size_t>(i)]);
        }
    }
    template <typename Inside>
    void whileOpen(Inside inside) {
        whileModal(
            *proxy, [&] { proxy->exec(); }, inside);
    }

    TfmProxy* proxy = nullptr;
};

TEST_F(ProxyDialog, IsAFixedBlueWindowWithLabelledBoxesAndAMaskedPassword) {
    start();
    EXPECT_EQ(proxy->windowTitle(), QStringLiteral("Настройка прокси"));
    EXPECT_EQ(proxy->minimumSize(), QSize(331, 225));
    EXPECT_EQ(proxy->maximumSize(), QSize(331, 225));
    EXPECT_EQ(proxy->palette().color(QPalette::Window), QColor(58, 110, 165));

    struct Row {
        QLabel* label;
        QLineEdit* box;
        QString caption;
        int width;
    };
    const Row rows[] = {{proxy->Label1, proxy->edProxy, QStringLiteral("Прокси-сервер"), 169},
                        {proxy->Label2, proxy->edPort, QStringLiteral("Порт"), 43},
                        {proxy->Label3, proxy->edUser, QStringLiteral("Имя пользователя"), 169},
                        {proxy->Label4, proxy->edPassword, QStringLiteral("Пароль"), 169}};
    int lastTop = -1;
    for (const Row& row : rows) {
        EXPECT_EQ(row.label->text(), row.caption);
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_LE(row.label->geometry().right(), row.box->geometry().left());
        EXPECT_GT(row.box->y(), lastTop);
        EXPECT_TRUE(proxy->rect().contains(row.box->geometry()));
        EXPECT_EQ(row.box->width(), row.width);
        lastTop = row.box->y();
    }
    EXPECT_EQ(proxy->SpeedButton1->text(), QStringLiteral("Ok"));
    EXPECT_EQ(proxy->SpeedButton2->text(), QStringLiteral("Отмена"));
    for (QToolButton* button : {proxy->SpeedButton1, proxy->SpeedButton2}) {
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_GT(button->y(), lastTop);
    }
    EXPECT_EQ(proxy->SpeedButton1->y(), proxy->SpeedButton2->y());
    auto nextStop = [](QWidget* widget) {
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    EXPECT_EQ(nextStop(proxy->edProxy), proxy->edPort);
    EXPECT_EQ(nextStop(proxy->edPort), proxy->edUser);
    EXPECT_EQ(nextStop(proxy->edUser), proxy->edPassword);
    EXPECT_EQ(nextStop(proxy->edPassword), proxy->edProxy);

    QTest::keyClicks(proxy->edPassword, QStringLiteral("s3cr"));
    EXPECT_EQ(proxy->edPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(proxy->edPassword->displayText(), QStringLiteral("****"));
}

struct Stored {
    const char* name;
    bool plainPass;  // an earlier version's string "Pass" instead of the sealed one
    std::vector<std::pair<std::string, RegKey::Value>> values;
    Texts boxes;
};

void PrintTo(const Stored& c, std::ostream* os) {
    *os << c.name;
}

class ProxyLoading : public ProxyDialog, public ::testing::WithParamInterface<Stored> {};

TEST_P(ProxyLoading, ReadsTheBoxesOnlyWhenProxyIsStored) {
    const Stored& c = GetParam();
    auto values = c.values;
    if (!c.plainPass) {
        values.emplace_back("Pass", sealed("pa55"));
    }
    store(values);
    start();
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_TRUE(fixture.reporter.reports.empty());
}

using V = std::vector<std::pair<std::string, RegKey::Value>>;
INSTANTIATE_TEST_SUITE_P(
    Store, ProxyLoading,
    ::testing::Values(Stored{"everything_without_last_phone", false,
                             V{{"Proxy", std::string("proxy.local")},
                               {"Port", std::string("3128")},
                               {"User", std::string("ivan")}},
                             Texts{"proxy.local", "3128", "ivan", "pa55"}},
                      Stored{"no_proxy_but_the_other_three", false,
                             V{{"LastPhone", std::string("0501234567")},
                               {"Port", std::string("3128")},
                               {"User", std::string("ivan")}},
                             Texts{}},
                      Stored{"empty_proxy", false,
                             V{{"Proxy", std::string("")},
                               {"Port", std::string("8080")},
                               {"User", std::string("ivan")}},
                             Texts{"", "8080", "ivan", "pa55"}},
                      Stored{"only_proxy", true, V{{"Proxy", std::string("proxy.local:8080")}},
                             Texts{"proxy.local:8080", "", "", ""}},
                      Stored{"plain_pass_of_an_earlier_version", true,
                             V{{"Proxy", std::string("p")}, {"Pass", std::string("old plain")}},
                             Texts{"p", "", "", "old plain"}},
                      Stored{"pass_sealed_under_another_key", true,
                             V{{"Proxy", std::string("p")},
                               {"Pass", RegKey::Binary{std::string(60, '\x5a')}}},
                             Texts{"p", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Closing { Ok, Cancel, CloseBox };

struct ClosingCase {
    const char* name;
    Closing way;
    bool keepsTyped;
};

void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class ProxyClosing : public ProxyDialog, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ProxyClosing, OnlyCancelPutsBackTheTextsOfTheShowing) {
    store({{"Proxy", std::string("proxy.local")},
           {"Port", std::string("3128")},
           {"User", std::string("ivan")},
           {"Pass", sealed("pa55")}});
    start();
    const Texts before = boxes();
    const Texts typed = {"other.proxy", "8080", "petro", "n3w pass"};
    whileOpen([&] {
        typeIntoEveryBox(typed);
        QTest::keyClick(proxy, Qt::Key_Escape);
        ASSERT_TRUE(proxy->isVisible());
        switch (GetParam().way) {
            case Closing::Ok:
                QTest::mouseClick(proxy->SpeedButton1, Qt::LeftButton);
                break;
            case Closing::Cancel:
                QTest::mouseClick(proxy->SpeedButton2, Qt::LeftButton);
                break;
            case Closing::CloseBox:
                proxy->close();
                break;
        }
    });
    const Texts expected = GetParam().keepsTyped ? typed : before;
    EXPECT_EQ(boxes(), expected);
    Settings live;
    proxy->collect(live);
    EXPECT_EQ(live.Proxy, expected[0].toStdString());
    EXPECT_EQ(live.Pass, expected[3].toStdString());
}

INSTANTIATE_TEST_SUITE_P(Ways, ProxyClosing,
                         ::testing::Values(ClosingCase{"Ok", Closing::Ok, true},
                                           ClosingCase{"Cancel", Closing::Cancel, false},
                                           ClosingCase{"CloseBox", Closing::CloseBox, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProxyDialog, ASecondShowingCancelsBackToWhatTheFirstConfirmed) {
    start();
    const Texts first = {"first.proxy", "1", "anna", "one"};
    whileOpen([&] {
        typeIntoEveryBox(first);
        QTest::mouseClick(proxy->SpeedButton1, Qt::LeftButton);
    });
    whileOpen([&] {
        typeIntoEveryBox({"second.proxy", "2", "boris", "two"});
        QTest::mouseClick(proxy->SpeedButton2, Qt::LeftButton);
    });
    EXPECT_EQ(boxes(), first);
}

}  // namespace
