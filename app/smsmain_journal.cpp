// The main window's part in the journal of sent messages.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <ctime>

#include "app/smsmain.h"
#include "common/composed.h"
#include "common/cp1251.h"
#include "common/tr_mark.h"
#include "gates/logic/send_secrets.h"
#include "journal/journal_window.h"
#include "journal/logic/delivery_recorder.h"
#include "net/connections.h"
#include "phonebook/phonbook.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr const char* kJournalTitle = PARLINO_TR_NOOP("Messages", "Журнал отправок");

}  // namespace

std::filesystem::path TfmMain::journalFile() const {
    return journal::fileIn(session_.data);
}

void TfmMain::openJournal() {
    const Settings settings = currentSettings();
    std::error_code ec;
    if (!settings.Journal || !std::filesystem::exists(journalFile(), ec)) {
        return;
    }
    journal_ = std::make_unique<journal::Journal>(
        journalFile(), journal::Journal::Options{.mayRepair = session_.soleCopy});
    std::string notice = journal_->notice();
    if (settings.JournalDays > 0 && journal_->writable()) {
        const std::int64_t cutoff =
            static_cast<std::int64_t>(std::time(nullptr)) - settings.JournalDays * kSecondsPerDay;
        std::string error;
        if (!journal_->removeBefore(cutoff, &error)) {
            notice += (notice.empty() ? "" : "\n") + error;
        }
    }
    if (!notice.empty()) {
        session_.reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle, notice});
    }
    tellInterrupted();
    if (journal_->writable()) {
        const auto since = static_cast<std::int64_t>(std::time(nullptr)) - journal::kFollowedFor;
        resumeFollowUps(settings, journal_->openFollowUps(since));
    }
}

// Sends whose program died before their end: each marked, the user told once.
void TfmMain::tellInterrupted() {
    if (!journal_ || !journal_->writable()) {
        return;
    }
    std::string error;
    const std::optional<int> marked = journal_->markInterrupted(&error);
    if (!marked && !error.empty()) {
        session_.reporter.warning(error);
    } else if (marked && *marked > 0) {
        session_.reporter.report(
            {Reporter::Icon::Information, false, kJournalTitle,
             composed::fill(composed::kSendsInterrupted, {std::to_string(*marked)})});
    }
}

// Messages sent in an earlier run whose state was still open when it ended:
// their gate asks again, from its first question on, in one job for all the
// open records of a send to several numbers, each with its own message id.
void TfmMain::resumeFollowUps(const Settings& settings, const std::vector<journal::Entry>& open) {
    std::vector<std::vector<const journal::Entry*>> sends;
    for (const auto& entry : open) {
        auto same = std::find_if(sends.begin(), sends.end(), [&entry](const auto& records) {
            const journal::Entry& first = *records.front();
            return entry.batch != 0 && first.batch == entry.batch && first.gate == entry.gate;
        });
        if (same == sends.end()) {
            sends.push_back({&entry});
        } else {
            same->push_back(&entry);
        }
    }
    for (auto& records : sends) {
        const journal::Entry& first = *records.front();
        const gates::GateRow* row = gates::rowNamed(session_.gates, first.gate);
        // Asked with an empty password, the server would only refuse.
        if (!row || !row->followUp || !gates::sendSecrets(*row, settings).unopened.empty()) {
            continue;
        }
        // In the order they were sent.
        std::sort(records.begin(), records.end(),
                  [](const auto* a, const auto* b) { return a->id < b->id; });
        std::vector<std::int64_t> ids;
        std::vector<std::string> messageIds;
        std::vector<gates::Recipient> recipients;
        for (const journal::Entry* record : records) {
            ids.push_back(record->id);
            messageIds.push_back(record->messageId);
            recipients.push_back({record->number, {}});
        }
        auto view = makeSendView();
        auto recorder = std::make_unique<journal::DeliveryRecorder>(*journal_, ids, *view);
        auto follower = row->followUp->make(settings, std::move(messageIds));
        auto job = recipients.size() > 1
                       ? std::make_unique<gates::SendJob>(std::move(follower), gates::Outgoing{},
                                                          std::move(recipients), net::tcpConnection,
                                                          net::serialConnection, limits_, *recorder)
                       : std::make_unique<gates::SendJob>(
                             std::move(follower), gates::Outgoing{}, std::vector<gates::Part>{},
                             net::tcpConnection, net::serialConnection, limits_, *recorder);
        sends_.push_back({row, std::move(view), std::move(recorder), std::move(job)});
    }
}

// Turning the setting off yields null even if journal_ is already open. Otherwise one journal is
// shared by all sends, and its notice is shown only when it is opened here.
journal::Journal* TfmMain::journalForSend(const Settings& settings) {
    if (!settings.Journal) {
        return nullptr;
    }
    if (!journal_) {
        journal_ = std::make_unique<journal::Journal>(journalFile(), journal::Journal::Options{});
        if (!journal_->notice().empty()) {
            session_.reporter.warning(journal_->notice());
        }
    }
    return journal_.get();
}

std::unique_ptr<journal::SendRecorder> TfmMain::recorderFor(
    const Settings& settings, const gates::GateRow& row, const gates::Outgoing& composed,
    const std::vector<gates::Part>& parts, gates::SendReport& shown, std::int64_t follows,
    std::int64_t batch) {
    journal::Journal* kept = journalForSend(settings);
    if (!kept) {
        return nullptr;
    }
    const std::string name =
        dialogs_.phoneBook
            ? cp1251::toUtf8(dialogs_.phoneBook->book().nameOf(cp1251::fromUtf8(composed.number)))
            : std::string();
    journal::Entry entry = journal::entryOf(composed, row.name, name, parts, follows, batch);
    return std::make_unique<journal::SendRecorder>(
        *kept, std::move(entry), gates::sendSecrets(row, settings).texts, shown,
        [this](const std::string& why) { session_.reporter.warning(why); });
}

// The journal as it is on disk, even while it is not kept, or null when there is none.
journal::Journal* TfmMain::journalThere() {
    std::error_code ec;
    if (!journal_ && std::filesystem::exists(journalFile(), ec)) {
        journal_ = std::make_unique<journal::Journal>(journalFile(), journal::Journal::Options{});
        if (!journal_->notice().empty()) {
            session_.reporter.warning(journal_->notice());
        }
    }
    return journal_.get();
}

// The journal is shown even while it is not kept, so that it can be cleared.
void TfmMain::N4Click() {
    journalThere();
    tellInterrupted();
    dialogs_.journal->setJournal(journal_.get());
    dialogs_.journal->exec();
}

void TfmMain::toEditor(const journal::Entry& entry) {
    edTel->setText(QString::fromStdString(entry.number));
    const std::string domain = cp1251::fromUtf8(entry.operatorDomain);
    int found = -1;
    for (int i = 0; i < cbProvide->count() && found < 0 && !domain.empty(); ++i) {
        auto itemDomain = operatorList_.domainOf(toWin(cbProvide->itemText(i)));
        if (itemDomain && gates::operatorDomainOf(*itemDomain) == domain) {
            found = i;
        }
    }
    cbProvide->setCurrentIndex(found);
    edSabject->setText(QString::fromStdString(entry.subject));
    setEditorText(mmOutput, entry.text);
    mmOutput->setFocus();
}
