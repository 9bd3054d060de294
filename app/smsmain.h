#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/logic/number_history.h"
#include "app/send_view.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/recipients.h"
#include "gates/send_job.h"
#include "journal/logic/journal.h"
#include "journal/logic/send_recorder.h"
#include "phonebook/logic/group_recipients.h"
#include "settings/logic/gateway_list.h"
#include "settings/logic/operator_list.h"
#include "settings/logic/settings_io.h"
#include "ui/flat_button.h"

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSystemTrayIcon;
class QToolButton;
class RadioGroup;
class StatusBar;
class TfmAbout;
class TfmOptions;
class TfmJournal;
class TfmPBook;
struct Session;

// The main window "SMS": number, operator and subject, the message editor
// with its counts, the tool bar and the tray icon.
class TfmMain : public QWidget {
    Q_OBJECT
public:
    // stored: the settings read at start-up.
    TfmMain(Session& session, const settings_io::Stored& stored);
    ~TfmMain() override;

    // The dialogs this window opens, handed over once they exist.
    struct Dialogs {
        TfmOptions* options = nullptr;
        TfmAbout* about = nullptr;
        TfmPBook* phoneBook = nullptr;
        TfmJournal* journal = nullptr;
    };
    void setDialogs(const Dialogs& dialogs) {
        dialogs_ = dialogs;
        counting_.reset();
    }

    // How Open and Save ask for a file name in odOpen or sdSave; an empty name
    // when the user cancels. Tests answer in the user's place.
    using AskFileName = std::function<QString(QFileDialog& dialog)>;
    void setAskFileName(AskFileName ask) { askFileName_ = std::move(ask); }
    // How a word for the user reaches the tray while the window is hidden
    // there; tests read it in place of the notification area.
    using TrayMessage = std::function<void(const QString& title, const QString& text)>;
    void setTrayMessage(TrayMessage show) { trayMessage_ = std::move(show); }

    void LayoutForGate();
    void TrayModeOn();
    void TrayModeOff();

    // The Send command's steps.
    void RememberNumber();
    // Rewrites the editor's text through the transliteration table; false
    // when the table could not be read (the user has been told).
    bool transliterateText();
    // Shorter limits for tests; a send that runs keeps the limits it began with.
    void setSmtpTimeouts(const net::SmtpTimeouts& timeouts) { limits_.smtp = timeouts; }
    void setHttpLimits(const net::HttpLimits& limits) { limits_.http = limits; }
    // A clock of the tests' own for the sends' waits.
    void setSendClock(std::shared_ptr<gates::Clock> clock) { limits_.clock = std::move(clock); }
    // A send has started and is not over yet.
    bool sending() const;
    // At start-up: a journal kept from earlier runs is checked and its old
    // records removed, and the phone is asked again for the states of its
    // messages that had none final yet; a new one is made at the first send.
    void openJournal();
    // Jobs that still run, sends and the following of their messages alike.
    std::size_t liveJobs() const;
    // The closing steps, then every event loop ends, a box's among them.
    void endRun();

    TGate gate() const { return gate_; }
    void setGate(TGate gate) {
        gate_ = gate;
        counting_.reset();
    }
    // What the user composed, as the controls hold it now.
    gates::Outgoing outgoing() const;
    // Every live setting, gathered from the controls that hold it.
    Settings currentSettings() const;

    // Controls that other windows and the senders use.
    QToolButton* SpeedButton1;
    QLineEdit* edTel;
    QComboBox* cbProvide;
    QLabel* Label3;
    QLineEdit* edSabject;
    RadioGroup* rgKir;
    FlatButton* sbSend;
    QLabel* imTel;
    QToolButton* sbOpen;
    QToolButton* sbSave;
    QToolButton* sbTrans;
    QToolButton* sbOptions;
    QToolButton* sbHelp;
    QToolButton* sbAbout;
    QPlainTextEdit* mmOutput;
    StatusBar* sbrStatus;
    // The file dialogs are made when first asked for: each costs as much to
    // build as the rest of the window, and most runs never open one.
    QFileDialog* odOpen();
    QFileDialog* sdSave();
    QSystemTrayIcon* Tray;
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N3;
    QAction* N4;
    QAction* N2;

public slots:
    void mmOutputChange();
    void rgKirClick();
    void sbOpenClick();
    void sbSaveClick();
    void sbOptionsClick();
    void sbAboutClick();
    void sbSendClick();
    void SpeedButton1Click();
    void sbTransClick();
    // A key released in the number box; key is a Qt::Key.
    void edTelKeyUp(int key);
    void N1Click();
    void N2Click();
    // "Журнал отправок", and what it asks of this window.
    void N4Click();
    void toEditor(const journal::Entry& entry);
    void sendRest(const journal::Entry& entry);
    // The rest of a send to several recipients, to those not all confirmed.
    void sendBatchRest(std::int64_t batch);
    // Contacts chosen in the phone book: their numbers replace the box's, or
    // with adding join them, each once.
    void numbersChosen(const QStringList& numbers, bool adding);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTopPanel(QWidget* panel);
    void buildToolBar(QWidget* bar);
    void buildEditor(QWidget* panel);
    void buildTray();
    void FormCreate(const settings_io::Stored& stored);
    void LoadSettings(const settings_io::Stored& stored);
    void FormCloseQuery();
    // What the user must be told: a failure, a kept copy of a broken file,
    // a password that could not be kept.
    std::string SaveSettings();
    void ApplicationMinimize();
    void selectOperator(const std::string& name);
    // What is known against the chosen operator's gateway today, when the
    // current gate sends through it.
    GatewayNotice gatewayNotice() const;
    void showGatewayNotice();
    const gates::GateRow& gateRow() const;
    // The number box with each "@group" replaced by its members' numbers.
    group_recipients::Expanded expandedBox() const;
    void startSend(const gates::GateRow& row);
    const gates::GateRow* rowForRest(const std::string& gate);
    // The limits of a new send of the row, its leftover sends cut first.
    gates::SendLimits newSendLimits(const gates::GateRow& row);
    void startJob(const gates::GateRow& row, const Settings& settings,
                  std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                  std::vector<gates::Part> parts, std::int64_t follows);
    // The checks and questions of a send to several numbers, then its start.
    void sendToMany(const gates::GateRow& row, const Settings& settings,
                    std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                    const gates::Recipients& recipients);
    // follows: for each recipient, the record whose rest it gets, or 0.
    void startMany(const gates::GateRow& row, const Settings& settings,
                   std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                   std::vector<gates::Recipient> recipients, std::vector<std::int64_t> follows);
    // The end of a send to several numbers: who did not get it, and their rest.
    void tellRecipientsOutcome(const gates::GateRow& row, const gates::Outgoing& composed,
                               std::vector<gates::Recipient> rest,
                               std::vector<std::int64_t> records, std::size_t recipients);
    // The rest of each recipient again, a part that may have arrived only if asked.
    void sendAgain(const gates::GateRow& row, const gates::Outgoing& composed,
                   std::vector<gates::Recipient> again, std::vector<std::int64_t> follows,
                   const std::vector<std::set<int>>& doubts);
    void showSendState();
    // The name of a number as the phone book holds it (UTF-8), empty for none.
    std::string contactName(const std::string& number) const;
    // Each number's text with its name put in, after the question about those
    // without one; nothing when the user would rather not send, or the
    // transliteration the settings ask for could not be read (the user told).
    std::optional<std::vector<std::string>> textsWithNames(const Settings& settings,
                                                           const std::string& text,
                                                           const std::vector<std::string>& numbers);
    // The last word on a message, to the tray while the window is hidden there.
    void tellFromTray(const QString& text);
    std::unique_ptr<SendView> makeSendView();
    // The one start of the follow-ups of an earlier run's messages, from
    // the journal's records of them (its writable journal_).
    void resumeFollowUps(const Settings& settings, const std::vector<journal::Entry>& open);
    void endSends();
    void reportFileError(const std::string& text);
    std::filesystem::path journalFile() const;
    journal::Journal* journalThere();
    void tellInterrupted();
    // The journal the send is recorded in, or null when it is not kept.
    journal::Journal* journalForSend(const Settings& settings);
    std::unique_ptr<journal::SendRecorder> recorderFor(
        const Settings& settings, const gates::GateRow& row, const gates::Outgoing& composed,
        const std::vector<gates::Part>& parts, gates::SendReport& shown, std::int64_t follows,
        std::int64_t batch = 0);

    Session& session_;
    Dialogs dialogs_;
    AskFileName askFileName_;
    TGate gate_ = TGate::gtEmail;
    // The settings this window keeps beyond its controls: LastS and the
    // gateways' hosts, as read at start.
    Settings kept_;
    NumberHistory numberHistory_;
    std::size_t shownRecipients_ = 1;  // as the status panel counts them
    OperatorList operatorList_;
    GatewayList gateways_;
    // The notice status panel 2 shows, until a send or another operator replaces it.
    QString shownNotice_;
    bool closed_ = false;
    bool hiddenInTray_ = false;
    QFileDialog* odOpen_ = nullptr;
    QFileDialog* sdSave_ = nullptr;
    gates::SendLimits limits_;
    // The current gate under the settings as they were when it was made: it
    // counts the text as it is typed, and is made anew after a change of
    // gate or settings.
    std::unique_ptr<gates::Gate> counting_;
    struct Send {
        const gates::GateRow* row;
        // Outlive the job, whose reports they show and record.
        std::unique_ptr<SendView> view;
        std::unique_ptr<gates::SendReport> recorder;
        std::unique_ptr<gates::SendJob> job;
    };
    TrayMessage trayMessage_;
    // Outlives the views, which hand it on among them.
    SendView::PanelHolder panelHolder_ = nullptr;
    // Outlives the sends, whose recorders write into it to the end.
    std::unique_ptr<journal::Journal> journal_;
    std::vector<Send> sends_;
};
