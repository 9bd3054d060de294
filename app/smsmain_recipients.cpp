// The main window's send of one message to several numbers.
#include <QApplication>
#include <QTimer>
#include <set>

#include "app/smsmain.h"
#include "common/composed.h"
#include "common/reporter.h"
#include "common/tr_mark.h"
#include "gates/logic/name_in_text.h"
#include "gates/logic/recipients_report.h"
#include "gates/logic/send_secrets.h"
#include "net/connections.h"
#include "ui/session.h"

namespace {

// As a send to one number asks it.
constexpr const char* kClosedGatewayQuestion = PARLINO_TR_NOOP(
    "Messages",
    "Шлюз оператора закрыт: сообщение, скорее всего, не будет доставлено. Отправить всё равно?");

// Numbers for a message, a few of them and how many more.
std::string listed(const std::vector<gates::Recipient>& recipients) {
    constexpr std::size_t kShown = 10;
    std::string list;
    for (std::size_t i = 0; i < recipients.size() && i < kShown; ++i) {
        list += (i ? ", " : "") + recipients[i].number;
    }
    if (recipients.size() > kShown) {
        list += ", …";
    }
    return list;
}

}  // namespace

// Nothing goes to anyone until every number is one the gate takes.
void TfmMain::sendToMany(const gates::GateRow& row, const Settings& settings,
                         std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                         const gates::Recipients& recipients) {
    if (recipients.refusal) {
        session_.reporter.warning(*recipients.refusal);
        return;
    }
    for (const std::string& number : recipients.numbers) {
        gates::Outgoing one = composed;
        one.number = number;
        if (auto why = gate->refusal(one)) {
            session_.reporter.warning(composed::fill(composed::kRefusedRecipient, {number, *why}));
            return;
        }
    }
    if (auto why = gates::emptyPasswordRefusal(gates::sendSecrets(row, settings))) {
        session_.reporter.warning(*why);
        return;
    }
    // With a name in the text each recipient gets a text, and parts, of its own.
    std::vector<gates::Recipient> each;
    long long messages = 0;
    std::size_t lost = 0;
    if (gates::hasNamePlaceholder(composed.text)) {
        const auto texts = textsWithNames(settings, composed.text, recipients.numbers);
        if (!texts) {
            return;
        }
        for (std::size_t i = 0; i < recipients.numbers.size(); ++i) {
            gates::Outgoing one = composed;
            one.number = recipients.numbers[i];
            one.text = (*texts)[i];
            if (auto why = gate->refusal(one)) {
                session_.reporter.warning(
                    composed::fill(composed::kRefusedRecipient, {one.number, *why}));
                return;
            }
            messages += gate->count(one).messages;
            lost = std::max(lost, gates::lostCharacters(row, one));
            each.push_back({one.number, gate->parts(one), one.text});
        }
    } else {
        composed.number = recipients.numbers.front();
        messages =
            gate->count(composed).messages * static_cast<long long>(recipients.numbers.size());
        lost = gates::lostCharacters(row, composed);
        const std::vector<gates::Part> parts = gate->parts(composed);
        for (const std::string& number : recipients.numbers) {
            each.push_back({number, parts});
        }
    }
    composed.number = recipients.numbers.front();
    if (auto question = gates::largeSendQuestion(recipients.numbers.size(), messages);
        question && !session_.reporter.ask(*question)) {
        return;
    }
    if (lost > 0 &&
        !session_.reporter.ask(composed::fill(composed::kLostCharacters, {std::to_string(lost)}))) {
        return;
    }
    if (gatewayNotice().closed && !session_.reporter.ask(kClosedGatewayQuestion)) {
        return;
    }
    if (!recipients.repeated.empty()) {
        session_.reporter.report({Reporter::Icon::Information, false, Reporter::kQuestionTitle,
                                  gates::repeatedNotice(recipients.repeated)});
    }
    startMany(row, settings, std::move(gate), std::move(composed), std::move(each),
              std::vector<std::int64_t>(recipients.numbers.size(), 0));
}

void TfmMain::startMany(const gates::GateRow& row, const Settings& settings,
                        std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                        std::vector<gates::Recipient> recipients,
                        std::vector<std::int64_t> follows) {
    if (closed_ || recipients.empty()) {
        return;
    }
    gates::SendLimits limits = newSendLimits(row);
    limits.recipientPause = std::chrono::seconds(settings.RecipientPause);
    auto view = makeSendView();
    std::vector<std::unique_ptr<gates::SendReport>> each;
    std::vector<journal::SendRecorder*> recorders;
    const std::int64_t batch = recipients.size() > 1 ? journal::newBatch() : 0;
    for (std::size_t i = 0; i < recipients.size(); ++i) {
        gates::Outgoing one = composed;
        one.number = recipients[i].number;
        if (!recipients[i].text.empty()) {
            one.text = recipients[i].text;
        }
        auto recorder = recorderFor(settings, row, one, recipients[i].parts, gates::silentReport(),
                                    follows[i], batch);
        recorders.push_back(recorder.get());
        each.push_back(std::move(recorder));
    }
    auto report = std::make_unique<gates::RecipientsReport>(
        recipients, std::move(each), *view,
        [this, rowOf = &row, composed, recorders](const std::vector<std::size_t>& missed,
                                                  const std::vector<gates::Recipient>& rest,
                                                  std::size_t count) {
            std::vector<std::int64_t> records;
            for (std::size_t index : missed) {
                const auto id = recorders[index] ? recorders[index]->recordId() : std::nullopt;
                records.push_back(id.value_or(0));
            }
            // After the report has returned: the question's loop may end this very job. The
            // row goes by its place in the table: a send started from the answer keeps it.
            QTimer::singleShot(0, this, [=, this] {
                tellRecipientsOutcome(*rowOf, composed, rest, records, count);
            });
        });
    auto job = std::make_unique<gates::SendJob>(std::move(gate), std::move(composed),
                                                std::move(recipients), net::tcpConnection,
                                                net::serialConnection, std::move(limits), *report);
    sends_.push_back({&row, std::move(view), std::move(report), std::move(job)});
    showSendState();
    sbSend->setFocus(Qt::OtherFocusReason);
}

// The rest of each recipient is read again from its record at the answer, as
// "Отправить оставшиеся" does: the journal window or the command may have sent it since.
void TfmMain::tellRecipientsOutcome(const gates::GateRow& row, const gates::Outgoing& composed,
                                    std::vector<gates::Recipient> rest,
                                    std::vector<std::int64_t> records, std::size_t recipients) {
    if (closed_) {
        return;
    }
    if (rest.empty()) {
        session_.reporter.report(
            {Reporter::Icon::Information, false, Reporter::kQuestionTitle,
             composed::fill(composed::kRecipientsDone, {std::to_string(recipients)})});
        return;
    }
    const std::string got = std::to_string(recipients - rest.size());
    if (!session_.reporter.ask(composed::fill(composed::kRecipientsOutcome,
                                              {got, std::to_string(recipients), listed(rest)}))) {
        return;
    }
    for (const auto& send : sends_) {
        if (send.row == &row && !send.job->over()) {
            QApplication::beep();
            return;
        }
    }
    journal::Journal* kept = journalThere();
    std::vector<gates::Recipient> again;
    std::vector<std::int64_t> follows;
    std::vector<std::set<int>> doubts;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        gates::Recipient one = rest[i];
        std::set<int> doubt;
        std::int64_t follow = 0;
        if (kept && records[i]) {
            std::string refusal;
            const std::optional<journal::Entry> entry =
                journal::restRecord(*kept, records[i], refusal);
            if (!entry) {
                continue;
            }
            one.parts = journal::restOf(*entry);
            doubt = entry->doubtful;
            follow = entry->follows ? entry->follows : entry->id;
        }
        again.push_back(std::move(one));
        follows.push_back(follow);
        doubts.push_back(std::move(doubt));
    }
    sendAgain(row, composed, std::move(again), std::move(follows), doubts);
}

void TfmMain::sendAgain(const gates::GateRow& row, const gates::Outgoing& composed,
                        std::vector<gates::Recipient> again, std::vector<std::int64_t> follows,
                        const std::vector<std::set<int>>& doubts) {
    std::vector<gates::Recipient> inDoubt;
    for (std::size_t i = 0; i < again.size(); ++i) {
        if (!doubts[i].empty()) {
            inDoubt.push_back(again[i]);
        }
    }
    // A part that may have arrived goes again only if the user wants it.
    if (!inDoubt.empty() &&
        !session_.reporter.ask(composed::fill(composed::kDoubtfulRecipients, {listed(inDoubt)}),
                               true)) {
        for (std::size_t i = 0; i < again.size(); ++i) {
            std::erase_if(again[i].parts,
                          [&](const gates::Part& part) { return doubts[i].count(part.label) > 0; });
        }
    }
    for (std::size_t i = again.size(); i-- > 0;) {
        if (again[i].parts.empty()) {
            again.erase(again.begin() + static_cast<std::ptrdiff_t>(i));
            follows.erase(follows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (again.empty()) {
        return;
    }
    const Settings settings = currentSettings();
    std::unique_ptr<gates::Gate> gate = gates::makeGate(row, settings);
    if (auto why = gates::emptyPasswordRefusal(gates::sendSecrets(row, settings))) {
        session_.reporter.warning(*why);
        return;
    }
    startMany(row, settings, std::move(gate), composed, std::move(again), std::move(follows));
}

// Read again at the press, as "Отправить оставшиеся" of one record is.
void TfmMain::sendBatchRest(std::int64_t batch) {
    journal::Journal* kept = journalThere();
    if (!kept) {
        return;
    }
    std::string refusal;
    const std::vector<journal::Entry> records = journal::batchRest(*kept, batch, refusal);
    if (records.empty()) {
        session_.reporter.warning(refusal);
        return;
    }
    const journal::Entry& first = records.front();
    const gates::GateRow* row = rowForRest(first.gate);
    if (!row) {
        return;
    }
    gates::Outgoing composed;
    composed.operatorDomain = first.operatorDomain;
    composed.subject = first.subject;
    composed.text = first.text;
    std::vector<gates::Recipient> again;
    std::vector<std::int64_t> follows;
    std::vector<std::set<int>> doubts;
    for (const journal::Entry& entry : records) {
        again.push_back({entry.number, journal::restOf(entry), entry.text});
        follows.push_back(entry.follows ? entry.follows : entry.id);
        doubts.push_back(entry.doubtful);
    }
    sendAgain(*row, composed, std::move(again), std::move(follows), doubts);
}
