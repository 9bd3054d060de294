// What a screen reader finds in every window: each control named, the status
// panels by their whole text, the message boxes by their text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>

#include "about/about.h"
#include "app/program.h"
#include "app/smsmain.h"
#include "common/reporter.h"
#include "journal/journal_window.h"
#include "phonebook/addphone.h"
#include "phonebook/phonbook.h"
#include "phonebook/searchphone.h"
#include "settings/options.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "support/program_fixture.h"
#include "ui/message_box_reporter.h"
#include "ui/program_dialog.h"
#include "ui/status_bar.h"

namespace {

QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QStringLiteral("<no interface>");
}

// The controls of a window that a user reaches or a screen reader shows on
// its own: what takes the focus, pictures and the status panels. The edit
// field inside a combo box is read as the box.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || qobject_cast<QComboBox*>(widget->parentWidget())) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(widget);
        const bool picture = label && !label->pixmap().isNull();
        if ((widget->focusPolicy() & Qt::TabFocus) || picture ||
            qobject_cast<StatusPanel*>(widget)) {
            found << widget;
        }
    }
    return found;
}

TEST(AccessibleNames, EveryControlOfEveryWindowHasOne) {
    ProgramFixture fixture;
    fixture.start();
    // Every window of the program, a new one too: their names begin with "fm".
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName().startsWith(QLatin1String("fm"))) {
            if (auto* dialog = qobject_cast<ProgramDialog*>(widget)) {
                dialog->ensureControls();
            }
            windows << widget;
        }
    }
    EXPECT_GE(windows.size(), 8);
    int checked = 0;
    for (QWidget* window : windows) {
        EXPECT_FALSE(accessibleText(window, QAccessible::Name).isEmpty());
        for (QWidget* control : controlsOf(window)) {
            ++checked;
            EXPECT_FALSE(accessibleText(control, QAccessible::Name).isEmpty())
                << window->objectName().toStdString() << " " << control->metaObject()->className()
                << " " << control->objectName().toStdString();
        }
    }
    EXPECT_GT(checked, 50);
}

TEST(AccessibleNames, TheBoxesAreNamedByTheirLabelsAndThePictureIsDescribed) {
    ProgramFixture fixture;
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    TfmProxy& proxy = *fixture.program->fmProxy();
    proxy.ensureControls();
    TfmJournal& journal = *fixture.program->fmJournal();
    journal.ensureControls();
    const std::pair<QWidget*, const char*> names[] = {
        {journal.edSearch, "Поиск"}, {journal.tvSends, "Отправки"}, {main.edTel, "Телефон"},
        {main.edSabject, "Тема"},    {main.cbProvide, "Оператор"},  {main.mmOutput, "Сообщение"},
        {proxy.edPort, "Порт"},      {proxy.edPassword, "Пароль"},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(accessibleText(control, QAccessible::Name).toStdString(), name);
    }
    EXPECT_EQ(main.Label3->buddy(), main.edSabject);
    EXPECT_FALSE(accessibleText(main.imTel, QAccessible::Name).isEmpty());
    EXPECT_FALSE(accessibleText(main.imTel, QAccessible::Description).isEmpty());
}

// The panel's whole text as its name and as its text, as a screen reader reads it.
QString panelText(QObject* panel) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

TEST(StatusPanels, AreNamedByTheirWholeTextWhichIsAlsoTheirText) {
    ProgramFixture fixture;
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    StatusBar& status = *main.sbrStatus;
    const QList<StatusPanel*> panels = status.findChildren<StatusPanel*>();
    ASSERT_EQ(panels.size(), 3);
    auto expect = [&](const QStringList& said) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(accessibleText(panels[i], QAccessible::Name), said[i]) << i;
            EXPECT_EQ(panelText(panels[i]), status.panelText(i)) << i;
        }
    };
    // An empty panel is named for what it shows.
    expect({"Символов: 0", "SMS-Сообщений: 0", "Состояние"});
    main.mmOutput->setPlainText(QStringLiteral("Привет, мир!"));
    expect({"Символов: 12", "SMS-Сообщений: 1", "Состояние"});
    status.setPanelText(2, QStringLiteral("Отправлено 1 из 1"));
    expect({"Символов: 12", "SMS-Сообщений: 1", "Отправлено 1 из 1"});
}

TEST(MessageBoxes, AreNamedByTheirText) {
    MessageBoxReporter reporter;
    QString name;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        name = accessibleText(box, QAccessible::Name);
        box->accept();
    });
    reporter.report({Reporter::Icon::Warning, false, "Ошибка", "Файл не открылся"});
    EXPECT_TRUE(name.contains(QStringLiteral("Файл не открылся"))) << name.toStdString();
}

}  // namespace
