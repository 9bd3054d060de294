#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <ostream>
#include <vector>

#include "app/program.h"
#include "gates/logic/email_gate.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/web_gates.h"
#include "settings/gate_dialogs.h"
#include "settings/options.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "support/modal.h"
#include "support/program_fixture.h"
#include "support/trial_gate.h"

namespace {

// A row added after the program's four, naming the dialog given.
struct ExtraRow {
    const char* name;
    const char* dialog;
    // The program's gate whose button it shares; null: none.
    const char* sharesWith;
    // Where a button of its own stands; empty: it has none.
    QRect button;
    int height;
};

void PrintTo(const ExtraRow& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kNewDialog = "настройка пробного шлюза";
constexpr const char* kNarrowDialog = "ключ";
constexpr const char* kUnmadeDialog = "окно, которого нет";

// The program's rows as the dialog's places are measured for, taken by name.
std::vector<gates::GateRow> todaysRows() {
    std::vector<gates::GateRow> kept;
    for (const char* name : {"email", "kyivstar", "orbis", "phone"}) {
        kept.push_back(*gates::rowNamed(gates::gateTable(), name));
    }
    return kept;
}

// The program's forms and two of the tests', one as narrow as "вход на сервер".
std::span<const GateDialogRow> forms() {
    static const std::vector<GateDialogRow> rows = [] {
        std::vector<GateDialogRow> made(gateDialogTable().begin(), gateDialogTable().end());
        const auto make = [](Session&, const Settings& stored, QWidget* owner) {
            return static_cast<GateDialog*>(new trial::TrialDialog(stored, owner));
        };
        made.push_back({kNewDialog, make});
        made.push_back({kNarrowDialog, make, nullptr, 109});
        return made;
    }();
    return rows;
}

// Today's dialog: 399, the journal's row, the pause's, the name's, the
// language's, the contrast's, the phone's button row, the fourth gate's item; a
// fifth adds its item.
constexpr int kTodaysHeight = 399 + 24 + 24 + 24 + 48 + 24 + 40 + 24;
constexpr int kFifthItem = 24;
// The phone's button, under those of the SMTP and the proxy, with the fifth item.
constexpr int kPhoneRowTop = 344 + 24 + 24 + 24 + 48 + 24 + 24 + kFifthItem;

class GateDialogButtons : public ::testing::TestWithParam<ExtraRow> {
protected:
    void start() {
        gates::GateRow row = trial::row();
        row.dialog = GetParam().dialog;
        table = gates::tableWith(todaysRows(), row);
        fixture.gates = table;
        fixture.gateDialogs = forms();
        fixture.start();
        options = fixture.program->fmOptions();
        options->ensureControls();
    }
    // The buttons that open a gate's dialog, once each.
    std::vector<QToolButton*> gateButtons() const {
        std::vector<QToolButton*> buttons;
        for (const auto& row : table) {
            QToolButton* button = options->gateButton(row.name);
            if (button && std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    std::vector<gates::GateRow> table;
    ProgramFixture fixture;
    TfmOptions* options = nullptr;
};

TEST_P(GateDialogButtons, ANewDialogAddsItsButtonAndASharedOneNone) {
    start();
    const ExtraRow& c = GetParam();
    EXPECT_EQ(options->height(), c.height);
    EXPECT_EQ(options->SpeedButton1->y(), c.height - 47);
    // Those of today stay where they are.
    EXPECT_EQ(options->SpeedButton4->geometry(), QRect(8, kPhoneRowTop - 40, 109, 33));
    EXPECT_EQ(options->SpeedButton3->geometry(), QRect(120, kPhoneRowTop - 40, 169, 33));
    EXPECT_EQ(options->gateButton("phone")->geometry(), QRect(8, kPhoneRowTop, 169, 33));

    QToolButton* extra = options->gateButton("trial");
    const bool ownButton = !c.button.isEmpty();
    EXPECT_EQ(gateButtons().size(), ownButton ? 4u : 3u);
    if (!ownButton) {
        EXPECT_EQ(extra, c.sharesWith ? options->gateButton(c.sharesWith) : nullptr);
        return;
    }
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->geometry(), c.button);
    EXPECT_EQ(extra->text(), QString::fromUtf8(c.dialog));
    EXPECT_EQ(extra->objectName(), QStringLiteral("sbTrial"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GateDialogButtons,
    ::testing::Values(
        ExtraRow{"new",
                 kNewDialog,
                 nullptr,
                 {8, kPhoneRowTop + 40, 169, 33},
                 kTodaysHeight + kFifthItem + 40},
        ExtraRow{"narrow_beside_the_phones",
                 kNarrowDialog,
                 nullptr,
                 {180, kPhoneRowTop, 109, 33},
                 kTodaysHeight + kFifthItem},
        ExtraRow{"proxy", gates::kProxyDialog, "orbis", {}, kTodaysHeight + kFifthItem},
        ExtraRow{"smtp", gates::kSmtpDialog, "email", {}, kTodaysHeight + kFifthItem},
        ExtraRow{"without_a_form", kUnmadeDialog, nullptr, {}, kTodaysHeight + kFifthItem}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows that name one dialog share the one the program made, which their
// button opens.
TEST(SharedGateDialog, OpensTheOneDialogForEveryRowNamingIt) {
    for (const bool proxy : {true, false}) {
        const char* dialog = proxy ? gates::kProxyDialog : gates::kSmtpDialog;
        SCOPED_TRACE(dialog);
        gates::GateRow row = trial::row();
        row.dialog = dialog;
        const std::vector<gates::GateRow> table = gates::tableWith(todaysRows(), row);
        ProgramFixture fixture;
        fixture.gates = table;
        fixture.start();
        Program& program = *fixture.program;
        GateDialog* shared = program.gateDialog("trial");
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared, proxy ? static_cast<GateDialog*>(program.fmProxy())
                                : static_cast<GateDialog*>(program.fmSmtp()));
        TfmOptions& options = *program.fmOptions();
        options.ensureControls();
        ASSERT_EQ(options.gateButton("trial"), options.gateButton(proxy ? "kyivstar" : "email"));
        whileModal(
            *shared, [&] { QTest::mouseClick(options.gateButton("trial"), Qt::LeftButton); },
            [&] { shared->reject(); });
    }
}

}  // namespace
