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

std::string goneText(int sent, std::size_t total) {
    return composed::fill(composed::kModemGone, {std::to_string(sent), std::to_string(total)});
}

}  // namespace

void sendParts(at::Dialogue& dialogue, const Access& access, const Outgoing& outgoing,
               std::span<const Part> parts, SendContext& context, std::uint8_t reference) {
    const Ready ready = modem::prepare(
        dialogue, access, [&context](std::chrono::milliseconds t) { return context.pause(t); });
    if (ready.failure) {
        // Stop or the close cut the opening: nothing went, nothing to say.
        if (!ready.failure->empty() && !context.stopRequested()) {
            context.failed({*ready.failure});
        }
        return;
    }
    const SmsCut cut = cutIntoSms(smsText(outgoing.text));
    const pdu::Submit message{numberOf(outgoing.number), access.centre, ready.reportsOn,
                              access.validity};
    Tracked tracked{message.number, {}};
    int sent = 0;
    for (const Part& part : parts) {
        if (context.stopRequested()) {
            return;
        }
        const auto index = static_cast<std::size_t>(part.label - 1);
        if (part.label < 1 || index >= cut.parts.size()) {
            continue;
        }
        const pdu::Encoded encoded = pdu::submit(message, cut, index, reference);
        const std::string label = std::to_string(part.label);
        const std::string command = "AT+CMGS=" + std::to_string(encoded.length);
        const at::Answer prompt = dialogue.command(command, kStep);
        if (prompt.end == at::Answer::End::Broken && context.stopRequested()) {
            return;
        }
        if (prompt.end == at::Answer::End::Broken) {
            context.failed({goneText(sent, parts.size())});
            return;
        }
        if (prompt.end != at::Answer::End::Prompt) {
            context.failed({composed::fill(composed::kModemPartFailed,
                                           {label, stepFailure("AT+CMGS", prompt)})});
            return;
        }
        const at::Answer answer = dialogue.submit(encoded.hex, kSubmit);
        if (answer.end == at::Answer::End::Timeout || answer.end == at::Answer::End::Broken) {
            // The PDU left: the network may have it.
            context.note(doubtNote(part.label));
            if (context.stopRequested()) {
                return;
            }
            context.failed({answer.end == at::Answer::End::Timeout
                                ? composed::fill(composed::kModemPartTimeout, {label})
                                : goneText(sent, parts.size())});
            return;
        }
        if (!answer.ok()) {
            context.failed({composed::fill(
                composed::kModemPartFailed,
                {label, answer.end == at::Answer::End::Garbled ? stepFailure("AT+CMGS", answer)
                                                               : modemErrorText(answer)})});
            return;
        }
        context.sent(part);
        ++sent;
        if (auto mr = referenceOf(answer)) {
            tracked.references.push_back(*mr);
        }
    }
    if (!ready.reportsOn || tracked.references.size() != parts.size() || parts.empty()) {
        return;
    }
    context.note(
        {kMessageIdNote, trackedId(tracked),
         composed::fill(composed::kModemAwaitsReports, {std::to_string(kReportWait.count())}),
         false});
    // Send is free again while the reports come.
    context.over();
    Tally tally(tracked);
    awaitReports(dialogue, tally, ready.acknowledge, context);
}

}  // namespace gates::modem
