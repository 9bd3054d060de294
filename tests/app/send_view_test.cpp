/*
 * Checks which of several sends may write to the status bar's third panel. Views made by one
 * helper share a status bar and a holder, and the latest running send to write there keeps older,
 * finished ones out. The last word of a send also goes to a separate callback, so it arrives even
 * when another send has the panel.
 */
#include "app/send_view.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "support/capturing_reporter.h"
#include "ui/status_bar.h"

namespace {

// The window is declared before its children, so they are destroyed first and detach themselves;
// in the other order the window would delete members it does not own.
struct Panel {
    QWidget window;
    QPlainTextEdit editor{&window};
    StatusBar status{{200, 150, -1}, {"a", "b", "c"}, &window};
    CapturingReporter reporter;
    SendView::PanelHolder holder = nullptr;
    std::vector<QString> last;

    std::unique_ptr<SendView> view() {
        return std::make_unique<SendView>(
            &editor, &status, reporter, holder, [] {},
            [this](const QString& text) { last.push_back(text); });
    }
    QString shown() const { return status.panelText(2); }
};

TEST(SendView, TheLatestRunningSendToWriteOwnsThePanel) {
    Panel panel;
    auto first = panel.view();
    first->started();
    first->finished();
    first->noted({"delivery", "Pending", "В очереди телефона"});
    EXPECT_EQ(panel.shown(), QStringLiteral("В очереди телефона"));

    auto second = panel.view();
    second->started();
    second->progress(0, 1, 0);
    // The older send's states no longer show; its last word still goes on.
    first->noted({"delivery", "Delivered", "Доставлено", true});
    EXPECT_EQ(panel.shown(), QStringLiteral("Отправлено 0 из 1"));
    EXPECT_EQ(panel.last, std::vector<QString>{QStringLiteral("Доставлено")});

    // A running send writes wherever the panel is.
    auto third = panel.view();
    third->started();
    third->finished();
    second->progress(1, 1, 1);
    EXPECT_EQ(panel.shown(), QStringLiteral("Отправлено 1 из 1"));

    // A panel nobody holds goes to the first to write.
    second.reset();
    // This view has not called started(): once the holder is gone, noted() alone takes the panel,
    // and first, which writes after it, stays out.
    auto resumed = panel.view();
    resumed->noted({"delivery", "Sent", "Отправлено телефоном"});
    first->noted({"delivery", "Sent", "не то"});
    EXPECT_EQ(panel.shown(), QStringLiteral("Отправлено телефоном"));
}

}  // namespace
