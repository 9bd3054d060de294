/*
 * Sends SMS through a modem on a serial port, and in a later run reads what became of messages
 * already sent. The sending gate checks the settings, number and text, cuts the text into parts,
 * then opens the port and hands the whole exchange to modem::sendEach. The following gate sends
 * nothing: it rebuilds tallies from the kept message ids, greets the modem, opens the SIM and
 * matches the stored reports to them. Both hold their own Access, made from the settings at
 * construction, and open the port through openedPort for each run, closing it when the exchange
 * ends.
 */
#include "gates/logic/modem_gate.h"

#include <algorithm>
#include <random>

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/gsm_counts.h"
#include "gates/logic/modem_delivery.h"
#include "gates/logic/modem_pin_mark.h"
#include "gates/logic/modem_send.h"
#include "gates/logic/modem_session.h"
#include "gates/logic/phone_delivery.h"
#include "gates/logic/sms_pdu.h"
#include "gates/logic/typed_number.h"
#include "net/logic/serial_advice.h"

namespace gates {

namespace {

// Digits after the plus; the E.164 numbering plan allows no more.
constexpr std::size_t kMostInternationalDigits = 15;
constexpr int kMostParts = 255;

// Expects a number already passed through numberOf. The digit test comes first so that an empty or
// wordy entry gets the plainer message. The length limit here concerns only numbers with a plus:
// 15 characters after it pass, 16 are refused, while a number without one is held only to what
// isAddress accepts.
std::optional<std::string> numberRefusal(const std::string& number) {
    if (number.find_first_of("0123456789") == std::string::npos) {
        return PARLINO_TR_NOOP("Messages", "Номер телефона не содержит ни одной цифры");
    }
    if (!pdu::isAddress(number)) {
        return PARLINO_TR_NOOP("Messages",
                               "Номер телефона может содержать только цифры, «+» в начале, "
                               "пробелы, дефисы, точки и скобки (не больше 20 цифр)");
    }
    if (number.starts_with('+') && number.size() - 1 > kMostInternationalDigits) {
        return PARLINO_TR_NOOP("Messages",
                               "В международном номере после «+» может быть не больше 15 цифр");
    }
    return std::nullopt;
}

// Returns an open link, or null with failure filled in; on success failure is left as it was. The
// words are taken from the link before it is dropped, since the error and the denied group are
// kept in it.
std::shared_ptr<net::SerialLink> openedPort(const modem::Access& access, SendContext& context,
                                            std::string& failure) {
    auto link = context.serialConnection();
    if (!link) {
        failure = PARLINO_TR_NOOP("Messages", "Этот запуск не открывает последовательные порты");
        return nullptr;
    }
    if (!link->openPort(access.port, static_cast<std::int32_t>(access.speed))) {
        failure = portFailure(*link, access.port);
        return nullptr;
    }
    return link;
}

class ModemGate final : public Gate {
public:
    explicit ModemGate(modem::Access access) : access_(std::move(access)) {}

    Counts count(const Outgoing& outgoing) const override {
        return phoneCounts(smsText(outgoing.text));
    }

    // The checks run from settings to number to text, and the first that fails is the one told.
    // None of them touches the port, so a modem that is unplugged shows up only in send.
    std::optional<std::string> refusal(const Outgoing& outgoing) const override {
        if (auto why = modem::accessRefusal(access_)) {
            return why;
        }
        if (auto why = numberRefusal(numberOf(outgoing.number))) {
            return why;
        }
        if (outgoing.text.empty()) {
            return std::string(PARLINO_TR_NOOP("Messages", "Нет текста сообщения"));
        }
        // The header that joins the parts counts them in one octet.
        if (count(outgoing).messages > kMostParts) {
            return std::string(PARLINO_TR_NOOP(
                "Messages", "Через модем сообщение может занять не больше 255 SMS"));
        }
        return std::nullopt;
    }

    // Labels count from 1 in the order of the cut. submitParts cuts the text again and finds each
    // part by its label, so both must cut the same smsText result: label 2 here has to mean
    // cut.parts[1] there.
    std::vector<Part> parts(const Outgoing& outgoing) const override {
        std::vector<Part> parts;
        const SmsCut cut = cutIntoSms(smsText(outgoing.text));
        for (std::size_t i = 0; i < cut.parts.size(); ++i) {
            parts.push_back({static_cast<int>(i + 1), utf8::fromUtf16(cut.parts[i]), {}});
        }
        return parts;
    }

    void send(const Outgoing& outgoing, std::span<const Part> parts,
              SendContext& context) override {
        const Recipient one{outgoing.number, {parts.begin(), parts.end()}, outgoing.text};
        sendOver(std::span(&one, 1), outgoing.text, context, false);
    }

    // One opening of the port and of the modem for them all, one wait for
    // their reports.
    void sendToEach(const Outgoing& outgoing, std::span<const Recipient> recipients,
                    SendContext& context) override {
        // The first recipient's turn is begun here because sendEach asks nextRecipient only from
        // the second one on. A false answer means that the port is not even opened.
        if (!recipients.empty() && context.nextRecipient(0)) {
            sendOver(recipients, outgoing.text, context, true);
        }
    }

private:
    void sendOver(std::span<const Recipient> recipients, const std::string& text,
                  SendContext& context, bool several) {
        std::string failure;
        auto link = openedPort(access_, context, failure);
        if (!link) {
            context.failed({failure});
            return;
        }
        at::Dialogue dialogue(*link);
        // A random start, 0 to 255, makes it unlikely that the parts of this send share a
        // reference with those of a recent one to the same number, which a phone could join
        // wrongly.
        const auto reference = static_cast<std::uint8_t>(std::random_device{}() & 0xFF);
        // Returns only after the wait for reports, where there is one, so the port stays open
        // through it. The dialogue works on the link by reference, hence the close comes after.
        modem::sendEach(dialogue, access_, recipients, text, context, several, reference);
        link->close();
    }

    modem::Access access_;
};

// Stands in for a gate where only the fate of earlier messages is wanted: count, refusal and parts
// give empty answers, and both send methods declare the sending over before they touch the port,
// then follow the ids.
class ModemFollower final : public Gate {
public:
    ModemFollower(modem::Access access, std::vector<std::string> ids)
        : access_(std::move(access)), ids_(std::move(ids)) {}

    Counts count(const Outgoing&) const override { return {}; }
    std::optional<std::string> refusal(const Outgoing&) const override { return std::nullopt; }
    std::vector<Part> parts(const Outgoing&) const override { return {}; }

    void send(const Outgoing&, std::span<const Part>, SendContext& context) override {
        context.over();
        follow(std::span(ids_).first(std::min<std::size_t>(ids_.size(), 1)), false, context);
    }

    void sendToEach(const Outgoing&, std::span<const Recipient> recipients,
                    SendContext& context) override {
        context.allOver();
        // Ids match recipients by position, and the shorter of the two lists sets how many are
        // followed.
        follow(std::span(ids_).first(std::min(recipients.size(), ids_.size())), true, context);
    }

private:
    // The port opened once for all the messages: each one's last word from
    // the reports the modem kept, named by its recipient where several.
    void follow(std::span<const std::string> ids, bool several, SendContext& context) {
        std::vector<modem::Awaited> awaited;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Recipients are numbered from 1 in a send to several, so ids[0] gives 1; 0 stands for
            // a single message.
            const int recipient = several ? static_cast<int>(i) + 1 : 0;
            if (auto tracked = modem::trackedOf(ids[i])) {
                awaited.push_back({modem::Tally(*tracked), recipient});
            } else {
                // An id that cannot be read gets its note at once and does not hold up the others.
                unknown(context, PARLINO_TR_NOOP("Messages", "номер сообщения не понят"),
                        recipient);
            }
        }
        if (awaited.empty()) {
            return;
        }
        auto unknownAll = [&](const std::string& why) {
            for (const auto& one : awaited) {
                unknown(context, why, one.recipient);
            }
        };
        std::string failure;
        auto link = openedPort(access_, context, failure);
        if (!link) {
            unknownAll(failure);
            return;
        }
        at::Dialogue dialogue(*link);
        const modem::Pause noPause = [](std::chrono::milliseconds) { return false; };
        // Registration is not awaited, unlike in prepare: the reports are read from the modem
        // itself, which needs the SIM but no network.
        std::optional<std::string> why = modem::greet(dialogue, access_.port);
        if (!why) {
            why = modem::openSim(dialogue, access_, noPause);
        }
        if (why) {
            link->close();
            unknownAll(*why);
            return;
        }
        // Reports are read in PDU mode. If the modem refuses it, nothing is read, the tallies stay
        // Pending and each message gets the unknown note below.
        if (dialogue.command("AT+CMGF=0", modem::kStep).ok()) {
            modem::readStoredReports(dialogue, awaited);
        }
        link->close();
        for (const auto& one : awaited) {
            if (one.tally.state() == "Pending") {
                unknown(context,
                        PARLINO_TR_NOOP("Messages", "модем не сохранил отчётов о доставке"),
                        one.recipient);
                continue;
            }
            SendNote note = one.tally.note(true);
            note.recipient = one.recipient;
            context.note(note);
        }
    }

    static void unknown(SendContext& context, const std::string& why, int recipient) {
        context.note({kDeliveryUnknownNote,
                      why,
                      composed::fill(composed::kDeliveryUnknown, {why}),
                      true,
                      {},
                      recipient});
    }

    modem::Access access_;
    std::vector<std::string> ids_;
};

}  // namespace

// Must be given the very link whose opening failed, as the reason is read from it. Errors without
// a case of their own fall to the general words about port settings.
std::string portFailure(const net::SerialLink& link, const std::string& port) {
    switch (link.serialError()) {
        case net::SerialError::NotFound:
            return composed::fill(composed::kModemPortMissing, {port});
        case net::SerialError::Busy:
            return composed::fill(composed::kModemPortBusy, {port});
        case net::SerialError::HeldByModemManager:
            return net::modemManagerAdvice(port, 0, 0);
        case net::SerialError::PermissionDenied:
            return net::permissionAdvice(port, link.deniedGroup());
        default:
            return composed::fill(
                composed::kModemPortFailed,
                {port, PARLINO_TR_NOOP("Messages", "устройство не приняло настройки порта")});
    }
}

std::unique_ptr<Gate> makeModemGate(const Settings& settings, const std::string&) {
    // Only the path of the mark is fixed here; whether the PIN was refused is looked up in the
    // file when openSim asks.
    return std::make_unique<ModemGate>(
        modem::accessOf(settings, modem::pinMarkAt(modem::pinMarkPath())));
}

std::unique_ptr<Gate> makeModemFollower(const Settings& settings, std::vector<std::string> ids) {
    return std::make_unique<ModemFollower>(
        modem::accessOf(settings, modem::pinMarkAt(modem::pinMarkPath())), std::move(ids));
}

// The whole command is listed, built just as openSim sends it: a PIN of 1234 gives AT+CPIN="1234".
// The mark is null because only the PIN is read here.
GateSecrets modemSecrets(const Settings& settings) {
    const modem::Access access = modem::accessOf(settings, nullptr);
    if (access.pin.empty()) {
        return {};
    }
    return {{}, {"AT+CPIN=\"" + access.pin + "\""}};
}

}  // namespace gates
