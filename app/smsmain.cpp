#include "app/smsmain.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include "about/about.h"
#include "app/key_release_filter.h"
#include "app/logic/history_file.h"
#include "app/logic/message_file.h"
#include "app/logic/number_completion.h"
#include "app/logic/recipient_counts.h"
#include "app/logic/transliteration.h"
#include "common/cp1251.h"
#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/name_in_text.h"
#include "phonebook/phonbook.h"
#include "platform/taskbar_button.h"
#include "settings/logic/settings_io.h"
#include "settings/options.h"
#include "translations/translations.h"
#include "ui/button_icons.h"
#include "ui/controls.h"
#include "ui/flat_button.h"
#include "ui/flat_combo_box.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/radio_group.h"
#include "ui/session.h"
#include "ui/status_bar.h"
#include "ui/tool_bar.h"
#include "ui/win_text.h"

namespace {

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A plain widget is a pane to a screen reader; this one is the program's window.
QAccessibleInterface* mainWindowAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("TfmMain") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

QString runFileDialog(QFileDialog& dialog) {
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A name typed and confirmed with Enter leaves the name box's completion
    // list open after the dialog has gone, and the list would take the next click.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        completer->popup()->hide();
    }
    if (!accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

}  // namespace

using controls::named;

TfmMain::TfmMain(Session& session, const settings_io::Stored& stored)
    : QWidget(nullptr), session_(session) {
    setObjectName(QStringLiteral("fmMain"));
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(mainWindowAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setWindowTitle(QStringLiteral("SMS"));
    // Its icon is the program's, which the window takes when it is made: one
    // of its own, the same, would be converted and sent to the window manager again.
    setFixedSize(674, 452);
    look::paintWindow(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    auto* panel1 = named(new QWidget(this), "Panel1");
    panel1->setGeometry(0, 0, 674, 121);
    buildTopPanel(panel1);
    auto* toolBar = named(new ToolBar(this), "ToolBar1");
    toolBar->setGeometry(0, 121, 674, 48);
    buildToolBar(toolBar);
    auto* panel3 = named(new QWidget(this), "Panel3");
    panel3->setGeometry(0, 169, 674, 452 - 169);
    buildEditor(panel3);
    buildTray();
    // The journal has no button of its own: its key opens it from anywhere in the window.
    auto* journalKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    connect(journalKey, &QShortcut::activated, this, &TfmMain::N4Click);

    setTabOrder(edTel, edSabject);
    setTabOrder(edSabject, cbProvide);
    setTabOrder(cbProvide, rgKir);
    // Then the buttons, left to right and top to bottom, and the editor last.
    setTabOrder(rgKir->item(1), SpeedButton1);
    setTabOrder(SpeedButton1, sbSend);

    askFileName_ = runFileDialog;

    FormCreate(stored);
    // A session that ends (logging off, shutting down) quits the application
    // without closing the window: the closing steps run then.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TfmMain::FormCloseQuery);
}

TfmMain::~TfmMain() {
    endSends();
}

void TfmMain::buildTopPanel(QWidget* panel) {
    FlatButton* phoneBook = controls::flatButton(panel, "SpeedButton1", tr("Телефон"),
                                                 buttonIcons::phoneBook(), QRect(8, 16, 73, 22));
    phoneBook->setIconSize(QSize(12, 12));
    phoneBook->bindKeys({QKeySequence(Qt::CTRL | Qt::Key_B)});
    SpeedButton1 = phoneBook;
    edTel = controls::silverEdit(panel, "edTel", QRect(83, 16, 98, 21));
    // The button beside it says what the box holds.
    edTel->setAccessibleName(tr("Телефон"));
    cbProvide = named(new FlatComboBox(panel), "cbProvide");
    cbProvide->setGeometry(206, 16, 195, 21);
    // The window shows no caption for it; a screen reader reads this one.
    QLabel* operatorLabel =
        controls::whiteLabel(panel, "lbProvide", tr("Оператор"), QRect(206, 0, 60, 14));
    operatorLabel->hide();
    controls::tieLabel(operatorLabel, cbProvide);
    look::paintBox(cbProvide, look::silver());
    Label3 = controls::whiteLabel(panel, "Label3", tr("Тема"), QRect(40, 52, 27, 13));
    edSabject =
        controls::silverEdit(panel, "edSabject", QRect(83, 45, 318, 21), controls::BoxText::Any);
    controls::tieLabel(Label3, edSabject);
    rgKir = named(new RadioGroup(tr("  Отправлять кирилицу?  "), {tr("Нет"), tr("Да")}, panel),
                  "rgKir");
    rgKir->setGeometry(24, 48, 193, 65);
    look::whiteText(rgKir);
    // It lies over the subject's label, which the Kyivstar layout leaves shown.
    look::paintWindow(rgKir);
    sbSend = controls::flatButton(panel, "sbSend", QString(), buttonIcons::send(),
                                  QRect(415, 28, 98, 53), look::maroon());
    sbSend->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sbSend->bindKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    showSendState();
    imTel = named(new QLabel(panel), "imTel");
    imTel->setAccessibleName(tr("Рисунок телефона"));
    imTel->setAccessibleDescription(tr("Телефонный аппарат, украшение окна"));
    imTel->setGeometry(552, 4, 73, 113);
    imTel->setAlignment(Qt::AlignCenter);
    imTel->setPixmap(pictures::telephone());

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmMain::SpeedButton1Click);
    connect(sbSend, &QToolButton::clicked, this, &TfmMain::sbSendClick);
    connect(edSabject, &QLineEdit::textChanged, this, &TfmMain::mmOutputChange);
    connect(cbProvide, &QComboBox::currentIndexChanged, this, &TfmMain::showGatewayNotice);
    connect(rgKir, &RadioGroup::clicked, this, &TfmMain::rgKirClick);
    new KeyReleaseFilter(edTel, [this](int key) { edTelKeyUp(key); });
    // The status panel counts again only where several numbers come or go, or
    // where the text holds a name, which the number changes.
    connect(edTel, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (shownRecipients_ > 1 || text.contains(QLatin1Char(group_recipients::kMark)) ||
            gates::recipientsOf(toWin(text)).numbers.size() > 1 ||
            gates::hasNamePlaceholder(editorText(mmOutput))) {
            mmOutputChange();
        }
    });
}

void TfmMain::buildToolBar(QWidget* bar) {
    const toolBar::Button buttons[] = {
        {&sbOpen, "sbOpen", tr("Открыть"), buttonIcons::open(), 0, 112, [this] { sbOpenClick(); },
         Qt::CTRL | Qt::Key_O},
        {&sbSave, "sbSave", tr("Сохранить"), buttonIcons::save(), 112, 112,
         [this] { sbSaveClick(); }, Qt::CTRL | Qt::Key_S},
        {&sbTrans, "sbTrans", tr("Транслитерация"), buttonIcons::transliterate(), 224, 121,
         [this] { sbTransClick(); }, Qt::CTRL | Qt::Key_T},
        {&sbOptions, "sbOptions", tr("Настройки"), buttonIcons::settings(), 345, 112,
         [this] { sbOptionsClick(); }, Qt::CTRL | Qt::Key_Comma},
        // Bound while disabled: F1 does nothing until there is help to show.
        {&sbHelp, "sbHelp", tr("Помощь"), buttonIcons::help(), 457, 104, nullptr, Qt::Key_F1},
        {&sbAbout, "sbAbout", tr("О программе"), buttonIcons::about(), 561, 112,
         [this] { sbAboutClick(); }},
    };
    toolBar::addButtons(bar, {4, 39}, buttons, this);
    sbHelp->setEnabled(false);
}

void TfmMain::buildEditor(QWidget* panel) {
    constexpr int kStatusHeight = 20;
    mmOutput = named(new QPlainTextEdit(panel), "mmOutput");
    mmOutput->setGeometry(0, 0, panel->width(), panel->height() - kStatusHeight);
    mmOutput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmOutput->setAccessibleName(tr("Сообщение"));
    // Tab moves on to the next control; a message has no use for tab characters.
    mmOutput->setTabChangesFocus(true);
    look::paintBox(mmOutput, look::infoYellow());
    sbrStatus = named(
        new StatusBar({200, 150}, {tr("Символов"), tr("SMS-Сообщений"), tr("Состояние")}, panel),
        "sbrStatus");
    sbrStatus->setGeometry(0, panel->height() - kStatusHeight, panel->width(), kStatusHeight);
    sbrStatus->setPanelText(0, tr("Символов: %1").arg(0));
    sbrStatus->setPanelText(1, tr("SMS-Сообщений: %1").arg(0));
    connect(mmOutput, &QPlainTextEdit::textChanged, this, &TfmMain::mmOutputChange);
}

void TfmMain::buildTray() {
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    N1 = PopupMenu1->addAction(tr("Открыть"));
    N1->setObjectName(QStringLiteral("N1"));
    QFont bold = N1->font();
    bold.setBold(true);
    N1->setFont(bold);
    PopupMenu1->setDefaultAction(N1);
    N3 = PopupMenu1->addAction(tr("Отправить"));
    N3->setObjectName(QStringLiteral("N3"));
    N4 = PopupMenu1->addAction(tr("Журнал"));
    N4->setObjectName(QStringLiteral("N4"));
    N2 = PopupMenu1->addAction(tr("Закрыть"));
    N2->setObjectName(QStringLiteral("N2"));
    connect(N1, &QAction::triggered, this, &TfmMain::N1Click);
    connect(N3, &QAction::triggered, this, &TfmMain::sbSendClick);
    connect(N4, &QAction::triggered, this, &TfmMain::N4Click);
    connect(N2, &QAction::triggered, this, &TfmMain::N2Click);

    Tray = named(new QSystemTrayIcon(pictures::programIcon(), this), "Tray");
    Tray->setToolTip(QStringLiteral("Parlino"));
    Tray->setContextMenu(PopupMenu1);
    connect(Tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    N1Click();
                }
            });
}

void TfmMain::FormCreate(const settings_io::Stored& stored) {
    // Start-up has checked that both files open.
    if (auto history = fileio::readLines(session_.data.file("telephone.dat"))) {
        numberHistory_.load(*history);
    }
    // Only advice: without the file no gateway is known to be closed.
    if (auto closings = fileio::readLines(session_.data.file("gateways.dat"))) {
        gateways_ = GatewayList(*closings);
    }
    if (auto operators = fileio::readLines(session_.data.file("operator.dat"))) {
        operatorList_ = OperatorList(std::move(*operators));
        {
            // The first item would become the choice for a moment, and its
            // gateway's notice be worked out for nothing.
            const QSignalBlocker quiet(cbProvide);
            for (const auto& name : operatorList_.sortedNames()) {
                cbProvide->addItem(fromWin(name));
            }
        }
        cbProvide->setCurrentIndex(-1);
    }
    Tray->show();
    LoadSettings(stored);
    LayoutForGate();
}

void TfmMain::LoadSettings(const settings_io::Stored& stored) {
    const Settings& s = stored.settings;
    // What no control holds; the dialogs hold the rest, the passwords only there.
    kept_.LastS = s.LastS;
    kept_.KyivstarHost = s.KyivstarHost;
    kept_.OrbisHost = s.OrbisHost;
    gate_ = static_cast<TGate>(gates::storedRow(session_.gates, s.Gate).storedIndex);
    if (!stored.earlierRun) {
        return;
    }
    edTel->setText(fromWin(s.LastPhone));
    selectOperator(s.Provide);
    if (s.Tray) {
        TrayModeOn();
    } else {
        TrayModeOff();
    }
}

void TfmMain::selectOperator(const std::string& name) {
    auto found = OperatorList::find(operatorList_.sortedNames(), name);
    cbProvide->setCurrentIndex(found ? static_cast<int>(*found) : -1);
}

GatewayNotice TfmMain::gatewayNotice() const {
    // Only a gate that mails the operator's gateway goes through it.
    if (gateRow().fields.operatorBox != gates::Shown::Yes) {
        return {};
    }
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    return gateways_.noticeFor(cp1251::fromUtf8(outgoing().operatorDomain), today);
}

void TfmMain::showGatewayNotice() {
    const QString notice = translations::message(gatewayNotice().text);
    if (!notice.isEmpty()) {
        sbrStatus->setPanelText(2, notice);
    } else if (!shownNotice_.isEmpty() && sbrStatus->panelText(2) == shownNotice_) {
        sbrStatus->setPanelText(2, QString());
    }
    shownNotice_ = notice;
}

const gates::GateRow& TfmMain::gateRow() const {
    return gates::storedRow(session_.gates, static_cast<std::uint32_t>(gate_));
}

void TfmMain::LayoutForGate() {
    counting_.reset();
    const gates::GateFields& fields = gateRow().fields;
    auto apply = [](QWidget* control, gates::Shown shown) {
        if (shown != gates::Shown::Unchanged) {
            control->setVisible(shown == gates::Shown::Yes);
        }
    };
    apply(rgKir, fields.cyrillicChoice);
    apply(cbProvide, fields.operatorBox);
    apply(edSabject, fields.subjectBox);
    apply(Label3, fields.subjectLabel);
    showGatewayNotice();
}

Settings TfmMain::currentSettings() const {
    Settings s = kept_;
    s.Gate = static_cast<std::uint32_t>(gate_);
    s.LastPhone = toWin(edTel->text());
    s.Provide = cbProvide->currentIndex() >= 0 ? toWin(cbProvide->currentText()) : std::string();
    if (dialogs_.options) {
        dialogs_.options->collect(s);
    }
    return s;
}

gates::Outgoing TfmMain::outgoing() const {
    gates::Outgoing o;
    o.number = edTel->text().toStdString();
    if (cbProvide->currentIndex() >= 0) {
        o.operatorDomain = cp1251::toUtf8(gates::operatorDomainOf(
            operatorList_.domainOf(toWin(cbProvide->currentText())).value_or(std::string())));
    }
    o.subject = edSabject->text().toStdString();
    o.text = editorText(mmOutput);
    o.cyrillic = rgKir->itemIndex() == 1;
    return o;
}

void TfmMain::mmOutputChange() {
    if (!counting_) {
        counting_ = gates::makeGate(gateRow(), currentSettings());
    }
    gates::Outgoing composed = outgoing();
    if (const group_recipients::Expanded expanded = expandedBox(); !expanded.refusal) {
        composed.number = cp1251::toUtf8(expanded.box);
    }
    const gates::Recipients recipients = gates::recipientsOf(composed.number);
    const auto many = static_cast<long long>(recipients.numbers.size());
    const RecipientCounts counted = recipientCounts(
        *counting_, composed, recipients.numbers,
        [this](const std::string& number) { return contactName(number); },
        [this] { return cp1251::toUtf8(currentSettings().NoNameText); });
    const gates::Counts& counts = counted.shown;
    const long long messages = counted.messages;
    sbrStatus->setPanelText(0, tr("Символов: %1").arg(counts.characters));
    shownRecipients_ = recipients.numbers.size();
    if (many < 2) {
        sbrStatus->setPanelText(1, tr("SMS-Сообщений: %1").arg(counts.messages));
        return;
    }
    switch (gates::russianPlural(many)) {
        case gates::Plural::One:
            sbrStatus->setPanelText(1, tr("%1 получатель, %2 SMS").arg(many).arg(messages));
            break;
        case gates::Plural::Few:
            sbrStatus->setPanelText(1, tr("%1 получателя, %2 SMS").arg(many).arg(messages));
            break;
        case gates::Plural::Many:
            sbrStatus->setPanelText(1, tr("%1 получателей, %2 SMS").arg(many).arg(messages));
            break;
    }
}

void TfmMain::rgKirClick() {
    mmOutputChange();
}

void TfmMain::reportFileError(const std::string& text) {
    session_.reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle, text});
}

QFileDialog* TfmMain::odOpen() {
    if (!odOpen_) {
        odOpen_ = named(new QFileDialog(this), "odOpen");
        odOpen_->setFileMode(QFileDialog::ExistingFile);
        odOpen_->setAcceptMode(QFileDialog::AcceptOpen);
    }
    return odOpen_;
}

QFileDialog* TfmMain::sdSave() {
    if (!sdSave_) {
        sdSave_ = named(new QFileDialog(this), "sdSave");
        sdSave_->setAcceptMode(QFileDialog::AcceptSave);
        // The ".txt" rule applies after the choice, so asking here would name the wrong file.
        sdSave_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return sdSave_;
}

void TfmMain::sbOpenClick() {
    QString chosen = askFileName_(*odOpen());
    if (chosen.isEmpty()) {
        return;
    }
    std::string error;
    auto content = fileio::readFile(localPath(chosen), &error);
    if (!content) {
        reportFileError(error);
        return;
    }
    setEditorText(mmOutput, message_file::openedText(*content));
}

void TfmMain::sbSaveClick() {
    QString chosen = askFileName_(*sdSave());
    if (chosen.isEmpty()) {
        return;
    }
    auto path = message_file::savePath(localPath(chosen).string());
    std::string error;
    const message_file::SavedFile saved = message_file::savedFile(editorText(mmOutput));
    if (!fileio::writeFileAtomically(path, saved.bytes, &error)) {
        reportFileError(error);
        return;
    }
    if (saved.utf8) {
        sbrStatus->setPanelText(
            2, tr("Сохранено в UTF-8: в тексте есть символы, которых нет в Windows-1251"));
    }
}

void TfmMain::sbOptionsClick() {
    dialogs_.options->exec();
    LayoutForGate();
    mmOutputChange();
}

void TfmMain::sbAboutClick() {
    dialogs_.about->exec();
}

void TfmMain::sbTransClick() {
    transliterateText();
}

bool TfmMain::transliterateText() {
    // Read at every use, so an edited table counts at once.
    std::string error;
    auto table = fileio::readLines(session_.data.file("trans.dat"), &error);
    if (!table) {
        reportFileError(error);
        return false;
    }
    const std::string text = editorText(mmOutput);
    const TransliterationTable transliteration(*table);
    const std::string rewritten = gates::outsidePlaceholders(
        text, [&](std::string_view piece) { return transliteration.apply(piece); });
    if (rewritten != text) {
        setEditorText(mmOutput, rewritten);
    }
    return true;
}

void TfmMain::RememberNumber() {
    const group_recipients::Expanded expanded = expandedBox();
    if (expanded.refusal) {
        return;
    }
    for (const std::string& number : gates::recipientsOf(expanded.box).numbers) {
        numberHistory_.remember(number);
    }
}

void TfmMain::edTelKeyUp(int key) {
    const auto released = key == Qt::Key_Return || key == Qt::Key_Enter ? completion::Key::Enter
                          : key == Qt::Key_Backspace                    ? completion::Key::Backspace
                                                                        : completion::Key::Other;
    const bool selected = edTel->hasSelectedText();
    const completion::NumberBox box{
        toWin(edTel->text()),
        static_cast<std::size_t>(selected ? edTel->selectionStart() : edTel->cursorPosition()),
        static_cast<std::size_t>(selected ? edTel->selectionLength() : 0)};
    const completion::NumberBox after = completion::afterKeyRelease(
        box, released, numberHistory_,
        dialogs_.phoneBook ? dialogs_.phoneBook->groups().names() : std::vector<std::string>{});
    if (after == box) {
        return;
    }
    if (after.text != box.text) {
        edTel->setText(fromWin(after.text));
    }
    edTel->setSelection(static_cast<int>(after.selectionStart),
                        static_cast<int>(after.selectionLength));
}

// A picked number arrives by the phone book's own signal; how it closed does not matter.
void TfmMain::SpeedButton1Click() {
    dialogs_.phoneBook->exec();
    // A name in the text may have changed with its contact.
    if (gates::hasNamePlaceholder(editorText(mmOutput))) {
        mmOutputChange();
    }
}

void TfmMain::TrayModeOn() {
    Tray->setVisible(true);
    // Without a notification area the taskbar button is the one way back to the window.
    showTaskbarButton(this, !QSystemTrayIcon::isSystemTrayAvailable());
}

void TfmMain::TrayModeOff() {
    Tray->setVisible(false);
    showTaskbarButton(this, true);
    // Without the icon, a window hidden in the tray needs its taskbar button back.
    if (hiddenInTray_) {
        hiddenInTray_ = false;
        showMinimized();
    }
}

void TfmMain::ApplicationMinimize() {
    // Only where a notification area shows the icon: otherwise the taskbar
    // button is the one way back to the window.
    if (currentSettings().Tray && QSystemTrayIcon::isSystemTrayAvailable()) {
        hiddenInTray_ = true;
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

void TfmMain::changeEvent(QEvent* event) {
    // Restoring needs nothing more: a window hidden in the tray has no
    // taskbar button to hide again.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        ApplicationMinimize();
    }
    QWidget::changeEvent(event);
}

void TfmMain::N1Click() {
    hiddenInTray_ = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfmMain::N2Click() {
    FormCloseQuery();
    QCoreApplication::quit();
}

void TfmMain::endRun() {
    FormCloseQuery();
    // Unlike quit(), which an open box may refuse.
    QCoreApplication::exit(0);
}

void TfmMain::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
    QCoreApplication::quit();
}

void TfmMain::FormCloseQuery() {
    if (closed_) {
        return;
    }
    closed_ = true;
    endSends();
    // Each step runs even when one before it failed; one report says what was not kept.
    std::string report;
    auto note = [&report](const std::string& text) {
        if (!text.empty()) {
            report += text + "\n";
        }
    };
    note(SaveSettings());
    std::string error;
    if (dialogs_.options && !dialogs_.options->saveHostList(&error)) {
        note(error);
    }
    // The command may have added numbers meanwhile: they are merged, not replaced.
    if (!history_file::remember(session_.data.file("telephone.dat"), numberHistory_.entries(),
                                &error)) {
        note(error);
    }
    if (!report.empty()) {
        reportFileError(report);
    }
}

std::string TfmMain::SaveSettings() {
    RegKey key = session_.settingsStore.open();
    std::string notice = settings_io::write(key, currentSettings(), session_.passwords,
                                            gates::ownSettings(session_.gates));
    std::string report;
    session_.settingsStore.close(key, &report);
    if (!notice.empty()) {
        report += (report.empty() ? "" : "\n") + notice;
    }
    return report;
}
