/*
 * Carries a send through an open modem, from making it ready to the last delivery report. sendEach
 * prepares the modem once, then submitParts takes each recipient's parts through two steps: the
 * AT+CMGS command, which must bring a prompt, and the PDU itself. The outcome decides whether the
 * next recipient is tried. The references the modem returns are gathered in a Tracked, and once
 * every part has one, they become the message id that is noted and a tally that awaitReports
 * fills.
 */
#include "gates/logic/modem_send.h"

#include <charconv>

#include "common/composed.h"
#include "gates/logic/gsm_counts.h"
#include "gates/logic/modem_delivery.h"
#include "gates/logic/modem_errors.h"
#include "gates/logic/phone_gate.h"
#include "gates/logic/sms_pdu.h"
#include "gates/logic/typed_number.h"

namespace gates::modem {

namespace {

// "+CMGS: 17" gives 17.
std::optional<int> referenceOf(const at::Answer& answer) {
    // The first line with a number from 0 to 255 wins; that is the range of the one octet reports
    // carry it in. Spaces are skipped by hand because from_chars does not, and it stops at the
    // first character that is no digit, so "+CMGS: 17,5" still gives 17.
    for (const auto& line : answer.lines) {
        const auto colon = line.find(':');
        const auto start = line.find_first_not_of(' ', colon + 1);
        int reference = 0;
        if (start != std::string::npos &&
            std::from_chars(line.data() + start, line.data() + line.size(), reference).ec ==
                std::errc() &&
            reference >= 0 && reference <= 255) {
            return reference;
        }
    }
    return std::nullopt;
}

// sent counts only the parts the modem confirmed; one left in doubt is not among them.
std::string goneText(int sent, std::size_t total) {
    return composed::fill(composed::kModemGone, {std::to_string(sent), std::to_string(total)});
}

// How one recipient's parts ended.
enum class Outcome {
    Sent,
    Failed,  // the modem refused it: the next may go
    Ended,   // the modem gone or silent, or Stop: nothing more goes
};

// Needs the same text the part labels were counted from, as it is cut again here. A refusal drops
// the recipient's remaining parts. tracked is reset first and gains a reference for each confirmed
// part whose answer holds one, so after an early return it may be partly filled.
Outcome submitParts(at::Dialogue& dialogue, const Access& access, const Ready& ready,
                    const Recipient& recipient, const std::string& text, SendContext& context,
                    std::uint8_t reference, Tracked& tracked) {
    const SmsCut cut = cutIntoSms(smsText(text));
    const pdu::Submit message{numberOf(recipient.number), access.centre, ready.reportsOn,
                              access.validity};
    tracked = {message.number, {}};
    const std::span<const Part> parts = recipient.parts;
    int sent = 0;
    for (const Part& part : parts) {
        if (context.stopRequested()) {
            return Outcome::Ended;
        }
        const auto index = static_cast<std::size_t>(part.label - 1);
        if (part.label < 1 || index >= cut.parts.size()) {
            // A part outside the cut is passed over without a word to the context. It leaves fewer
            // references than parts, so sendEach will not follow that recipient.
            continue;
        }
        const pdu::Encoded encoded = pdu::submit(message, cut, index, reference);
        const std::string label = std::to_string(part.label);
        const std::string command = "AT+CMGS=" + std::to_string(encoded.length);
        const at::Answer prompt = dialogue.command(command, kStep);
        // When Stop is requested, a broken link is no failure to report. Nothing of this part has
        // left yet, so no doubt is noted either.
        if (prompt.end == at::Answer::End::Broken && context.stopRequested()) {
            return Outcome::Ended;
        }
        if (prompt.end == at::Answer::End::Broken) {
            context.failed({goneText(sent, parts.size())});
            return Outcome::Ended;
        }
        if (prompt.end != at::Answer::End::Prompt) {
            context.failed({composed::fill(composed::kModemPartFailed,
                                           {label, stepFailure("AT+CMGS", prompt)})});
            // A modem that keeps silent may yet take the PDU it waits for.
            return prompt.end == at::Answer::End::Timeout ? Outcome::Ended : Outcome::Failed;
        }
        const at::Answer answer = dialogue.submit(encoded.hex, kSubmit);
        if (answer.end == at::Answer::End::Timeout || answer.end == at::Answer::End::Broken) {
            // The PDU left: the network may have it.
            context.note(doubtNote(part.label));
            if (!context.stopRequested()) {
                context.failed({answer.end == at::Answer::End::Timeout
                                    ? composed::fill(composed::kModemPartTimeout, {label})
                                    : goneText(sent, parts.size())});
            }
            return Outcome::Ended;
        }
        if (!answer.ok()) {
            context.failed({composed::fill(
                composed::kModemPartFailed,
                {label, answer.end == at::Answer::End::Garbled ? stepFailure("AT+CMGS", answer)
                                                               : modemErrorText(answer)})});
            return Outcome::Failed;
        }
        context.sent(part);
        ++sent;
        if (auto mr = referenceOf(answer)) {
            tracked.references.push_back(*mr);
        }
    }
    return Outcome::Sent;
}

}  // namespace

void sendEach(at::Dialogue& dialogue, const Access& access, std::span<const Recipient> recipients,
              const std::string& text, SendContext& context, bool several, std::uint8_t reference) {
    const Ready ready = modem::prepare(
        dialogue, access, [&context](std::chrono::milliseconds t) { return context.pause(t); });
    if (ready.failure) {
        // Stop or the close cut the opening: nothing went, nothing to say.
        if (!ready.failure->empty() && !context.stopRequested()) {
            context.failed({*ready.failure});
        }
        return;
    }
    const std::string waitWords =
        composed::fill(composed::kModemAwaitsReports, {std::to_string(kReportWait.count())});
    std::vector<Awaited> awaited;
    for (std::size_t i = 0; i < recipients.size(); ++i) {
        // A refused turn ends the loop but not the function: recipients already sent to still get
        // their wait for reports, unless Stop was requested.
        if (i > 0 && several && !context.nextRecipient(i)) {
            break;
        }
        const Recipient& one = recipients[i];
        // Each recipient takes one reference for all its parts, and the counter wraps from 255 to
        // 0.
        Tracked tracked;
        const Outcome outcome =
            submitParts(dialogue, access, ready, one, one.text.empty() ? text : one.text, context,
                        reference++, tracked);
        if (outcome == Outcome::Ended) {
            // Those whose message id is kept are followed at the next start.
            return;
        }
        // A tally can be complete only if each part's reference is known. The test for empty parts
        // is needed because zero references would equal zero parts.
        if (outcome == Outcome::Sent && ready.reportsOn && !one.parts.empty() &&
            tracked.references.size() == one.parts.size()) {
            context.note({kMessageIdNote, trackedId(tracked), several ? "" : waitWords, false});
            awaited.push_back({Tally(tracked), several ? static_cast<int>(i) + 1 : 0});
        }
        // Reports of the earlier recipients are acknowledged as they come.
        takeReports(dialogue, awaited, ready.acknowledge);
    }
    if (several) {
        context.allOver();
    }
    if (awaited.empty() || context.stopRequested()) {
        return;
    }
    // Send is free again while the reports come, the wait said once.
    if (several) {
        context.note({{}, {}, waitWords, false});
    } else {
        // Must come before awaitReports, which may take as long as kReportWait; the single
        // recipient has had the words about the wait in its id note.
        context.over();
    }
    awaitReports(dialogue, awaited, ready.acknowledge, context);
}

}  // namespace gates::modem
