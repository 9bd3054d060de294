// Run by window_manager_session.sh on a virtual display under a window manager.
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "support/program_fixture.h"
#include "support/settings_file.h"

namespace {

QString xprop(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Waits, handling events, until done holds; at most five seconds.
bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
        if (done()) {
            return true;
        }
        QTest::qWait(50);
    }
    return done();
}

QString hexId(const QWidget& window) {
    return QStringLiteral("0x") + QString::number(window.winId(), 16);
}

// Input as from the keyboard and the mouse, through the X server.
void xdotool(const QStringList& arguments) {
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// A notification area as far as the program can tell: the owner of the
// tray's selection, on a connection of its own, that docks nothing.
class FakeNotificationArea {
public:
    FakeNotificationArea() : connection_(xcb_connect(nullptr, &screen_)) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screen_; ++i) {
            xcb_screen_next(&screens);
        }
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen_);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr);
        xcb_set_selection_owner(connection_, window, atom->atom, XCB_CURRENT_TIME);
        free(atom);
        // Owned once the server has answered a later request.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~FakeNotificationArea() { xcb_disconnect(connection_); }

private:
    int screen_ = 0;
    xcb_connection_t* connection_;
};

class WindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            !xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(QLatin1String("window id"))) {
            GTEST_SKIP() << "no X11 window manager";
        }
    }

    bool managed(const QWidget& window) {
        return xprop({"-root", "_NET_CLIENT_LIST"}).contains(hexId(window));
    }
    bool skipsTaskbar(const QWidget& window) {
        return xprop({"-id", hexId(window), "_NET_WM_STATE"})
            .contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"));
    }

    ProgramFixture fixture;
};

// In tray mode the main window has no taskbar button, from the start and
// after coming back from the tray; without it the button is back.
TEST_F(WindowManager, TrayModeKeepsTheMainWindowOffTheTaskbar) {
    FakeNotificationArea tray;
    fixture.writeSettings(kSettingsHeader + "\"LastPhone\"=\"\"\r\n\"Tray\"=dword:00000001\r\n");
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    main.show();
    ASSERT_TRUE(eventually([&] { return managed(main); }));
    EXPECT_TRUE(eventually([&] { return skipsTaskbar(main); })) << "at start";

    // As the user does, through the window manager.
    xdotool({"windowminimize", hexId(main)});
    ASSERT_TRUE(eventually([&] { return main.isHidden() && !managed(main); }))
        << "not hidden in the tray";
    main.N1Click();
    ASSERT_TRUE(eventually([&] { return managed(main); }));
    EXPECT_TRUE(eventually([&] { return skipsTaskbar(main); })) << "back from the tray";

    main.TrayModeOff();
    EXPECT_TRUE(eventually([&] { return !skipsTaskbar(main); })) << "tray mode off";
    EXPECT_TRUE(managed(main));
    main.TrayModeOn();
    EXPECT_TRUE(eventually([&] { return skipsTaskbar(main); })) << "tray mode on again";
}

// A name typed into the Open dialog and confirmed with Enter; the first click
// after it places the caret in the editor.
TEST_F(WindowManager, TheFirstClickAfterTheOpenDialogReachesTheEditor) {
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    main.show();
    ASSERT_TRUE(eventually([&] { return managed(main) && main.isActiveWindow(); }));
    const auto file = fixture.folder.path() / "in.txt";
    fileio::writeFileAtomically(file, "one\r\ntwo\r\n");

    QFileDialog* dialog = main.odOpen();
    QTimer::singleShot(0, dialog, [&] {
        // Never left waiting on a dialog that did not take the keys.
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        ASSERT_TRUE(eventually([&] { return dialog->isActiveWindow(); }));
        xdotool({"type", "--delay", "10", QString::fromStdString(file.string())});
        xdotool({"key", "Return"});
    });
    main.sbOpenClick();
    ASSERT_EQ(main.mmOutput->toPlainText(), QStringLiteral("one\ntwo\n"));
    // Time for the window manager to give the main window back its focus.
    QTest::qWait(300);

    // On the second line, right of its text.
    QTextCursor second(main.mmOutput->document());
    second.setPosition(4);
    const QPoint at = main.mmOutput->viewport()->mapTo(
        &main, main.mmOutput->cursorRect(second).center() + QPoint(100, 0));
    ASSERT_EQ(main.mmOutput->textCursor().position(), 0);
    xdotool({"mousemove", "--window", hexId(main), QString::number(at.x()), QString::number(at.y()),
             "click", "1"});
    EXPECT_TRUE(eventually([&] { return main.mmOutput->textCursor().position() == 7; }))
        << "the caret is at " << main.mmOutput->textCursor().position();
}

}  // namespace
