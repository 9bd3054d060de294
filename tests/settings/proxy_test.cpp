/*
 * Tests the proxy settings dialog from loading, through a modal showing, to what a close of the
 * program writes. ProxyDialog holds the shared steps: store() writes a key that start() then
 * loads, so it has to come first, and whileOpen() runs a test's typing and its closing action
 * inside exec(). Three parameterised suites built on it cover which stored values fill the boxes,
 * which ways of closing keep the typed texts, and what becomes of a sealed password that this run
 * cannot open. The last test builds its own Session around a key holder that keeps nothing.
 */
#include "settings/proxy.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <ostream>

#include "app/smsmain.h"
#include "settings/logic/settings.h"
#include "settings/logic/settings_io.h"
#include "support/modal.h"
#include "support/program_fixture.h"
#include "support/window_test.h"

namespace {

using Texts = std::array<QString, 4>;

class ProxyDialog : public WindowTest<&Program::fmProxy> {
protected:
    void start() {
        proxy = &WindowTest::start();
        proxy->ensureControls();
    }
    // Stores a key as an earlier run would have left it.
    void store(const std::vector<std::pair<std::string, RegKey::Value>>& values) {
        RegKey key;
        for (const auto& [name, value] : values) {
            key.set(name, value);
        }
        // A failed ASSERT_TRUE leaves only this helper, and the test that called it would go on.
        ASSERT_TRUE(fixture.store.close(key));
    }
    // Seals with the fixture's own key, so the program started later can open the result;
    // storeUnreachable() does the opposite.
    RegKey::Binary sealed(std::string_view password) {
        return {fixture.passwords.protect(password).value()};
    }
    // The order is server, port, user, password. typeIntoEveryBox() uses the same one, and the
    // closing test picks the password by index 3.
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
    // Starts at -1 so that the first box passes even at y 0; each later box has to begin lower
    // than the one before.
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
        EXPECT_GT(button->y(), lastTop);
    }
    EXPECT_EQ(proxy->SpeedButton1->y(), proxy->SpeedButton2->y());

    QTest::keyClicks(proxy->edPassword, QStringLiteral("s3cr"));
    EXPECT_EQ(proxy->edPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(proxy->edPassword->displayText(), QStringLiteral("****"));
}

struct Stored {
    const char* name;
    // When false, the test adds a password sealed with the fixture's key. When true it adds
    // nothing, so the case brings its own "Pass" or has none, as only_proxy does.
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
    // The sealed password joins the copy here because it needs the fixture's key, which does not
    // exist yet when the parameter list is built.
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
// Whether "Proxy" is present decides, not what it holds: without it the stored port, user and
// password are passed over and all boxes stay empty, while an empty "Proxy" still lets 8080, ivan
// and pa55 through. A port inside the server text is not split off into the port box. A password
// that cannot be opened leaves its own box empty and the server still loads.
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

enum class Closing { Ok, Cancel, CloseBox, Enter, Escape };

struct ClosingCase {
    const char* name;
    Closing way;
    // True when the typed texts outlive the closing, false when the texts from before the showing
    // return.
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
            case Closing::Enter:
                // Return and Escape are sent to line edits, not to the buttons, so they have to
                // take effect from there: Return confirms and Escape cancels.
                QTest::keyClick(proxy->edPassword, Qt::Key_Return);
                break;
            case Closing::Escape:
                QTest::keyClick(proxy->edUser, Qt::Key_Escape);
                break;
        }
    });
    const Texts expected = GetParam().keepsTyped ? typed : before;
    EXPECT_EQ(boxes(), expected);
    // collect() is checked too, so that the settings handed on agree with the boxes: after Cancel
    // it must give proxy.local and pa55, after Ok other.proxy and n3w pass.
    Settings live;
    proxy->collect(live);
    EXPECT_EQ(live.Proxy, expected[0].toStdString());
    EXPECT_EQ(live.Pass, expected[3].toStdString());
}

// The close box keeps what was typed, as Ok does; only Cancel and Escape discard it.
INSTANTIATE_TEST_SUITE_P(Ways, ProxyClosing,
                         ::testing::Values(ClosingCase{"Ok", Closing::Ok, true},
                                           ClosingCase{"Cancel", Closing::Cancel, false},
                                           ClosingCase{"CloseBox", Closing::CloseBox, true},
                                           ClosingCase{"Enter", Closing::Enter, true},
                                           ClosingCase{"Escape", Closing::Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProxyDialog, ASecondShowingCancelsBackToWhatTheFirstConfirmed) {
    start();
    const Texts first = {"first.proxy", "1", "anna", "one"};
    whileOpen([&] {
        typeIntoEveryBox(first);
        QTest::mouseClick(proxy->SpeedButton1, Qt::LeftButton);
    });
    // The texts to return to have to be taken anew at each showing. Kept from the start of the
    // run, they would bring back empty boxes here instead of first.proxy.
    whileOpen([&] {
        typeIntoEveryBox({"second.proxy", "2", "boris", "two"});
        QTest::mouseClick(proxy->SpeedButton2, Qt::LeftButton);
    });
    EXPECT_EQ(boxes(), first);
}

// A password sealed by an earlier run under a key that this run cannot reach
// (the secret service locked, the settings copied from another account).
struct KeptCase {
    const char* name;
    // What is typed into the password box; nullptr: nothing. "\b" erases.
    const char* typed;
    Closing way;
    // nullopt: the stored blob is written back as it was read.
    std::optional<std::string> written;
};

class KeptPassword : public ProxyDialog, public ::testing::WithParamInterface<KeptCase> {
protected:
    // Stores a password sealed with the key of a holder that lives only in this function. The blob
    // is returned so that the test can compare the file with it byte for byte.
    std::string storeUnreachable() {
        MemoryKeyHolder otherKeys;
        PasswordProtection other(otherKeys);
        std::string blob = other.protect("pa55").value();
        store({{"LastPhone", std::string("1")},
               {"Proxy", std::string("proxy.local")},
               {"Pass", RegKey::Binary{blob}}});
        return blob;
    }
};

TEST_P(KeptPassword, StaysUntilANewOneIsConfirmed) {
    const KeptCase& c = GetParam();
    const std::string blob = storeUnreachable();
    start();
    EXPECT_TRUE(proxy->edPassword->text().isEmpty());
    EXPECT_FALSE(proxy->lbPassNotice->isHidden());
    EXPECT_EQ(proxy->lbPassNotice->text(), QStringLiteral("Сохранённый пароль недоступен"));
    whileOpen([&] {
        // The user name changes in every case, so the untouched password has to be kept even
        // though the dialog was edited and confirmed.
        QTest::keyClicks(proxy->edUser, QStringLiteral("ivan"));
        if (c.typed) {
            // For "x\b" this types x and erases it. The box ends as empty as in the untouched
            // case, but it was edited, and a confirmed edit has to replace the stored password.
            for (const char* key = c.typed; *key; ++key) {
                if (*key == '\b') {
                    QTest::keyClick(proxy->edPassword, Qt::Key_Backspace);
                } else {
                    QTest::keyClick(proxy->edPassword, *key);
                }
            }
        }
        if (c.way == Closing::Cancel) {
            QTest::mouseClick(proxy->SpeedButton2, Qt::LeftButton);
        } else if (c.way == Closing::Ok) {
            QTest::mouseClick(proxy->SpeedButton1, Qt::LeftButton);
        } else {
            proxy->close();
        }
    });
    // The notice goes away exactly when a new password, an empty one included, was confirmed;
    // after Cancel it has to be there still.
    EXPECT_EQ(proxy->lbPassNotice->isHidden(), c.written.has_value());
    fixture.program->fmMain()->close();
    EXPECT_TRUE(fixture.reporter.reports.empty());

    auto stored = RegFileStore(fixture.settingsFile()).open().binary("Pass");
    ASSERT_TRUE(stored);
    if (!c.written) {
        EXPECT_EQ(*stored, blob);
        return;
    }
    EXPECT_NE(*stored, blob);
    // The next run, under the key this one kept, opens what it wrote; an
    // empty password is an empty blob.
    if (c.written->empty()) {
        EXPECT_TRUE(stored->empty());
    } else {
        EXPECT_EQ(PasswordProtection(fixture.keys).unprotect(*stored), *c.written);
    }
    // stop() comes first so that the second start() loads from the file. An emptied password then
    // gives an empty box without the notice, unlike one that cannot be opened.
    fixture.stop();
    start();
    EXPECT_EQ(proxy->edPassword->text().toStdString(), *c.written);
    EXPECT_TRUE(proxy->lbPassNotice->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, KeptPassword,
    ::testing::Values(KeptCase{"Untouched", nullptr, Closing::Ok, std::nullopt},
                      KeptCase{"TypedThenCancelled", "n3w", Closing::Cancel, std::nullopt},
                      KeptCase{"TypedAndConfirmed", "n3w", Closing::Ok, "n3w"},
                      KeptCase{"TypedAndClosedByTheCloseBox", "n3w", Closing::CloseBox, "n3w"},
                      KeptCase{"EmptiedOnPurpose", "x\b", Closing::Ok, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no key to load and refuses to keep a new one, so no password can be sealed under a key that
// a later run would find.
class RefusingHolder : public MasterKeyHolder {
public:
    std::optional<MasterKey> load() override { return std::nullopt; }
    bool store(const MasterKey&) override { return false; }
};

TEST(ProxyPasswordNotKept, TheCloseSaysSoAndStoresNothingInTheClear) {
    ProgramFixture fixture;
    RefusingHolder nowhere;
    PasswordProtection passwords(nowhere);
    // Built by hand so that the session gets the refusing holder's protection in place of the
    // fixture's. Each object is declared after those it is built from and so is destroyed before
    // them.
    Session session(DataFolder(fixture.folder.path()), fixture.reporter, fixture.store, passwords);
    Program program(session);
    TfmProxy& proxy = *program.fmProxy();
    whileModal(
        proxy, [&] { proxy.exec(); },
        [&] {
            QTest::keyClicks(proxy.edPassword, QStringLiteral("s3cr3t-pass"));
            QTest::mouseClick(proxy.SpeedButton1, Qt::LeftButton);
        });
    program.fmMain()->close();

    ASSERT_EQ(fixture.reporter.reports.size(), 1u);
    EXPECT_NE(fixture.reporter.reports[0].text.find(settings_io::kPassNotSaved), std::string::npos);
    EXPECT_EQ(fixture.readSettings().find("s3cr3t-pass"), std::string::npos);
    // The value is emptied, not left out: an optional equals "" only when it holds a value, so
    // "Pass" has to be present and empty.
    EXPECT_EQ(fixture.store.open().binary("Pass"), "");
}

}  // namespace
