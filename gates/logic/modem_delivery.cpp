#include "gates/logic/modem_delivery.h"

#include <charconv>

#include "common/composed.h"
#include "gates/logic/phone_delivery.h"
#include "gates/logic/state_polls.h"

namespace gates::modem {

namespace {

using namespace std::chrono_literals;

constexpr auto kListen = 250ms;
constexpr auto kBetween = 750ms;
constexpr const char* kDelivered = "Delivered";
constexpr const char* kFailed = "Failed";
constexpr const char* kPending = "Pending";
constexpr const char* kPartly = "Partly";

// The two numbers' last digits agree: a report may give the international
// form of a number sent in the national one.
bool sameNumber(const std::string& a, const std::string& b) {
    auto digits = [](const std::string& n) { return n.starts_with('+') ? n.substr(1) : n; };
    const std::string x = digits(a);
    const std::string y = digits(b);
    const std::size_t n = std::min<std::size_t>({x.size(), y.size(), 9});
    return n > 0 && x.substr(x.size() - n) == y.substr(y.size() - n);
}

std::string statusWords(int status) {
    switch (status) {
        case 0x41:
            return PARLINO_TR_NOOP("Messages", "номер не принимает SMS");
        case 0x43:
        case 0x63:
            return PARLINO_TR_NOOP("Messages", "номер недоступен");
        case 0x46:
            return PARLINO_TR_NOOP("Messages", "истёк срок хранения SMS");
        case 0x48:
            return PARLINO_TR_NOOP("Messages", "SMS удалено SMS-центром");
        case 0x62:
            return PARLINO_TR_NOOP("Messages", "получатель не ответил");
        default:
            return composed::fill(composed::kDetail, {PARLINO_TR_NOOP("Messages", "статус отчёта"),
                                                      std::to_string(status)});
    }
}

}  // namespace

std::string trackedId(const Tracked& tracked) {
    std::string id;
    for (int reference : tracked.references) {
        id += (id.empty() ? "" : ",") + std::to_string(reference);
    }
    return id + "@" + tracked.number;
}

std::optional<Tracked> trackedOf(const std::string& id) {
    const auto at = id.find('@');
    if (at == std::string::npos || !pdu::isAddress(id.substr(at + 1))) {
        return std::nullopt;
    }
    Tracked tracked{id.substr(at + 1), {}};
    const char* p = id.data();
    const char* end = id.data() + at;
    while (p < end) {
        int reference = 0;
        auto [next, error] = std::from_chars(p, end, reference);
        if (error != std::errc() || reference < 0 || reference > 255) {
            return std::nullopt;
        }
        tracked.references.push_back(reference);
        p = next;
        if (p < end && *p++ != ',') {
            return std::nullopt;
        }
    }
    if (tracked.references.empty()) {
        return std::nullopt;
    }
    return tracked;
}

bool isFinalModemDelivery(const std::string& state) {
    return state == kDelivered || state == kFailed;
}

std::optional<std::string> modemDeliveryWords(const std::string& state, const std::string& error) {
    if (state == kDelivered) {
        return PARLINO_TR_NOOP("Messages", "Доставлено");
    }
    if (state == kFailed) {
        return notDeliveredWords(error);
    }
    if (state == kPending) {
        return PARLINO_TR_NOOP("Messages", "Отправлено модемом, отчёта о доставке ещё нет");
    }
    if (state.starts_with(std::string(kPartly) + ":")) {
        const std::string counts = state.substr(7);
        const auto colon = counts.find(':');
        if (colon != std::string::npos) {
            return composed::fill(composed::kModemDelivered,
                                  {counts.substr(0, colon), counts.substr(colon + 1)});
        }
    }
    return std::nullopt;
}

bool Tally::take(const pdu::StatusReport& report) {
    bool ours = false;
    for (int reference : tracked_.references) {
        ours = ours || reference == report.reference;
    }
    if (!ours || !sameNumber(report.recipient, tracked_.number)) {
        return false;
    }
    auto [known, added] = statuses_.try_emplace(report.reference, report.status);
    if (added) {
        return true;
    }
    const bool wasFinal = pdu::isDelivered(known->second) || pdu::isUndeliverable(known->second);
    if (wasFinal || known->second == report.status) {
        return false;
    }
    known->second = report.status;
    return true;
}

std::string Tally::state() const {
    int delivered = 0;
    for (int reference : tracked_.references) {
        const auto found = statuses_.find(reference);
        if (found == statuses_.end()) {
            continue;
        }
        if (pdu::isUndeliverable(found->second)) {
            return kFailed;
        }
        delivered += pdu::isDelivered(found->second) ? 1 : 0;
    }
    const auto parts = static_cast<int>(tracked_.references.size());
    if (delivered == parts) {
        return kDelivered;
    }
    if (delivered == 0) {
        return kPending;
    }
    return std::string(kPartly) + ":" + std::to_string(delivered) + ":" + std::to_string(parts);
}

SendNote Tally::note(bool last) const {
    const std::string now = state();
    std::string error;
    if (now == kFailed) {
        for (const auto& [reference, status] : statuses_) {
            if (pdu::isUndeliverable(status)) {
                error = statusWords(status);
                break;
            }
        }
    }
    return {kDeliveryNote, now, modemDeliveryWords(now, error).value_or(""), last, error};
}

void takeReports(at::Dialogue& dialogue, std::vector<Awaited>& awaited, bool acknowledge) {
    for (const std::string& hex : dialogue.takeReports()) {
        if (acknowledge) {
            dialogue.command("AT+CNMA", std::chrono::seconds(5));
        }
        if (auto report = pdu::statusReport(hex)) {
            for (Awaited& one : awaited) {
                one.tally.take(*report);
            }
        }
    }
}

void awaitReports(at::Dialogue& dialogue, std::vector<Awaited>& awaited, bool acknowledge,
                  SendContext& context) {
    auto named = [](const Awaited& one, SendNote note) {
        note.recipient = one.recipient;
        return note;
    };
    const auto start = context.now();
    // Reports taken while later recipients were sent are told on the first round.
    std::vector<std::string> shown(awaited.size(), kPending);
    while (context.now() - start < kReportWait) {
        const bool linked = dialogue.listen(kListen);
        takeReports(dialogue, awaited, acknowledge);
        if (context.stopRequested()) {
            return;
        }
        bool open = false;
        for (std::size_t i = 0; i < awaited.size(); ++i) {
            const Tally& tally = awaited[i].tally;
            if (tally.state() != shown[i]) {
                shown[i] = tally.state();
                context.note(named(awaited[i], tally.note(tally.final())));
            }
            open = open || !tally.final();
        }
        if (!open) {
            return;
        }
        if (!linked) {
            break;
        }
        if (!context.pause(kBetween)) {
            return;
        }
    }
    for (const Awaited& one : awaited) {
        if (!one.tally.final()) {
            context.note(named(
                one, {kDeliveryUnknownNote,
                      {},
                      composed::fill(composed::kDeliveryUnknown,
                                     {PARLINO_TR_NOOP("Messages",
                                                      "отчёты о доставке пришли не на все части")}),
                      true}));
        }
    }
}

void readStoredReports(at::Dialogue& dialogue, std::vector<Awaited>& awaited) {
    if (!dialogue.command("AT+CPMS=\"SR\"", std::chrono::seconds(10), "+CPMS:").ok()) {
        return;
    }
    const at::Answer listed =
        dialogue.command("AT+CMGL=4", std::chrono::seconds(30), "+CMGL:", true);
    for (std::size_t i = 1; i < listed.lines.size(); i += 2) {
        if (auto report = pdu::statusReport(listed.lines[i])) {
            for (Awaited& one : awaited) {
                one.tally.take(*report);
            }
        }
    }
}

}  // namespace gates::modem
