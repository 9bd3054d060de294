/*
 * Brings a modem from an open port to readiness for sending, and turns what goes wrong on the way
 * into text for the user. prepare runs the steps in order: greeting, SIM, network registration,
 * PDU mode, then delivery reports if wanted. Each step returns nothing on success or the failure
 * text, and the first failure ends the preparation; only the reports may be refused without
 * stopping the send. Waiting goes through the caller's Pause, whose false answer cuts it short.
 */
#include "gates/logic/modem_session.h"

#include "common/composed.h"
#include "gates/logic/modem_errors.h"
#include "gates/logic/modem_settings.h"
#include "gates/logic/sms_pdu.h"
#include "gates/logic/typed_number.h"

namespace gates::modem {

namespace {

using namespace std::chrono_literals;
namespace own = modem_settings;

constexpr int kSimChecks = 10;
// With one second between checks this makes the 30 seconds named in registrationWords, so the
// number, the pause and those words must change together.
constexpr int kRegistrationChecks = 30;
constexpr auto kBetweenChecks = 1s;

// Digits alone also keep a quote out of the AT+CPIN command, where the PIN stands between quotes.
bool isPin(const std::string& pin) {
    return pin.size() >= 4 && pin.size() <= 8 &&
           pin.find_first_not_of("0123456789") == std::string::npos;
}

// "+CREG: 0,5" gives 5.
int registrationOf(const at::Answer& answer) {
    for (const auto& line : answer.lines) {
        const std::string rest = at::afterColon(line);
        const auto comma = rest.find(',');
        if (comma != std::string::npos) {
            // stoi throws on text with no number; the line is then passed over like one without a
            // comma. It stops at a further comma, so "2,1,00A1" gives 1. If no line serves, the
            // result is -1, which registrationWords calls unknown.
            try {
                return std::stoi(rest.substr(comma + 1));
            } catch (...) {
            }
        }
    }
    return -1;
}

const char* registrationWords(int state) {
    switch (state) {
        case 0:
            return PARLINO_TR_NOOP("Messages", "модем не ищет сеть");
        case 2:
            return PARLINO_TR_NOOP("Messages", "сеть не найдена за 30 секунд");
        case 3:
            return PARLINO_TR_NOOP("Messages", "сеть отказала в регистрации");
        default:
            return PARLINO_TR_NOOP("Messages", "состояние регистрации неизвестно");
    }
}

// Returns a failure, or nothing with state set. An OK without a +CPIN line gives an empty state,
// which openSim takes as not ready yet and asks again.
std::optional<std::string> simState(at::Dialogue& dialogue, std::string& state) {
    const at::Answer answer = dialogue.command("AT+CPIN?", kStep, "+CPIN:");
    if (!answer.ok()) {
        return stepFailure("AT+CPIN?", answer);
    }
    state = answer.lines.empty() ? std::string() : at::afterColon(answer.lines.front());
    return std::nullopt;
}

}  // namespace

Access accessOf(const Settings& s, std::shared_ptr<PinMark> pinMark) {
    Access access;
    access.port = ownText(s, own::kPort);
    access.speed = ownValue(s, own::kSpeed).number;
    access.pin = ownText(s, own::kPin);
    access.pinMark = std::move(pinMark);
    access.centre = numberOf(ownText(s, own::kCentre));
    access.reports = ownValue(s, own::kReports).number != 0;
    const std::uint32_t choice = ownValue(s, own::kValidity).number;
    // A stored choice beyond the list falls back to the first entry, so at() does not throw: with
    // n entries, n itself already gives entry 0.
    access.validity = own::kValidities.at(choice < own::kValidities.size() ? choice : 0).code;
    return access;
}

// Judges the settings alone, before any port is opened. An empty PIN passes because the SIM may
// not ask for one, and an empty centre passes too.
std::optional<std::string> accessRefusal(const Access& access) {
    if (access.port.empty()) {
        return PARLINO_TR_NOOP("Messages",
                               "Не выбран порт модема: выберите его в «Настройка модема»");
    }
    if (!access.pin.empty() && !isPin(access.pin)) {
        return PARLINO_TR_NOOP("Messages", "PIN-код SIM-карты — от 4 до 8 цифр");
    }
    if (!access.centre.empty() && !pdu::isAddress(access.centre)) {
        return PARLINO_TR_NOOP("Messages",
                               "Номер SMS-центра может содержать только цифры и «+» в начале, "
                               "не больше 20 цифр");
    }
    return std::nullopt;
}

// command is shown to the user as given, which is why openSim passes plain "AT+CPIN" and not the
// command with the PIN in it. Refusals by the modem go on to modemErrorText.
std::string stepFailure(const char* command, const at::Answer& answer) {
    using End = at::Answer::End;
    switch (answer.end) {
        case End::Timeout:
            return composed::fill(composed::kModemNoAnswer, {command});
        case End::Broken:
            return PARLINO_TR_NOOP("Messages",
                                   "Связь с модемом прервалась: он отключён или выключен");
        case End::Garbled:
            return composed::fill(
                composed::kModemCommandFailed,
                {command, PARLINO_TR_NOOP("Messages", "ответ модема не похож на ответ модема")});
        default:
            return composed::fill(composed::kModemCommandFailed, {command, modemErrorText(answer)});
    }
}

// Only a broken link is reported as such; silence or a strange answer to AT means that the device
// is taken for something other than a modem. AT+CMEE=1 asks for numeric errors, which
// modemErrorText can look up in its tables.
std::optional<std::string> greet(at::Dialogue& dialogue, const std::string& port) {
    const at::Answer answer = dialogue.command("AT", kGreeting);
    if (answer.end == at::Answer::End::Broken) {
        return stepFailure("AT", answer);
    }
    if (!answer.ok()) {
        return composed::fill(composed::kModemNotAModem, {port});
    }
    // Echo left on and words for errors are tolerated: neither is needed.
    dialogue.command("ATE0", kStep);
    dialogue.command("AT+CMEE=1", kStep);
    return std::nullopt;
}

// Asks for the SIM state up to ten times, a second apart, until it is READY. The PIN goes out at
// most once a call, since a SIM locks after a few wrong ones: a first SIM PIN sends it, and a
// second SIM PIN only waits and asks again. The mark extends that rule to later runs. A pause cut
// short returns an empty failure, which sendEach does not show.
std::optional<std::string> openSim(at::Dialogue& dialogue, const Access& access,
                                   const Pause& pause) {
    bool pinGiven = false;
    for (int check = 0; check < kSimChecks; ++check) {
        std::string state;
        if (auto failure = simState(dialogue, state)) {
            return failure;
        }
        if (state == "READY") {
            return std::nullopt;
        }
        if (state == "SIM PUK" || state == "SIM PUK2") {
            return PARLINO_TR_NOOP(
                "Messages",
                "SIM-карта заблокирована и просит PUK-код. Parlino его не вводит: разблокируйте "
                "SIM-карту в телефоне или через оператора");
        }
        if (state == "SIM PIN" && !pinGiven) {
            if (access.pin.empty()) {
                return PARLINO_TR_NOOP(
                    "Messages", "SIM-карта просит PIN-код: введите его в «Настройка модема»");
            }
            if (!isPin(access.pin)) {
                return PARLINO_TR_NOOP("Messages", "PIN-код SIM-карты — от 4 до 8 цифр");
            }
            // Must stand before the command: a PIN once refused would use up another of the SIM's
            // attempts.
            if (access.pinMark && access.pinMark->refused()) {
                return PARLINO_TR_NOOP(
                    "Messages",
                    "SIM-карта уже отвергла сохранённый PIN-код, и он не отправлен снова, чтобы не "
                    "заблокировать её: введите верный PIN-код в «Настройка модема»");
            }
            pinGiven = true;
            const at::Answer answer = dialogue.command("AT+CPIN=\"" + access.pin + "\"", kStep);
            // Only an outright refusal sets the mark. Silence or a broken link says nothing about
            // the PIN, so those are reported below without marking it.
            if (answer.end == at::Answer::End::CmeError || answer.end == at::Answer::End::Error) {
                if (access.pinMark) {
                    access.pinMark->markRefused();
                }
                return PARLINO_TR_NOOP(
                    "Messages",
                    "SIM-карта не приняла PIN-код. Он отмечен как неверный и больше не будет "
                    "отправлен; введите верный PIN-код в «Настройка модема» (после трёх неверных "
                    "попыток SIM-карта блокируется)");
            }
            if (!answer.ok()) {
                return stepFailure("AT+CPIN", answer);
            }
        } else if (state != "SIM PIN" && !state.empty()) {
            // States such as PH-SIM PIN or SIM PIN2 will not pass by waiting, so the checks end at
            // once.
            return composed::fill(
                composed::kModemCommandFailed,
                {"AT+CPIN?",
                 PARLINO_TR_NOOP("Messages", "SIM-карта просит код, который Parlino не вводит")});
        }
        // The SIM takes a moment to open after its PIN.
        if (!pause(kBetweenChecks)) {
            return std::string();
        }
    }
    return composed::fill(composed::kModemCommandFailed,
                          {"AT+CPIN?", PARLINO_TR_NOOP("Messages", "SIM-карта не готова")});
}

std::optional<std::string> awaitRegistration(at::Dialogue& dialogue, const Pause& pause) {
    int state = -1;
    for (int check = 0; check < kRegistrationChecks; ++check) {
        const at::Answer answer = dialogue.command("AT+CREG?", kStep, "+CREG:");
        if (!answer.ok()) {
            return stepFailure("AT+CREG?", answer);
        }
        state = registrationOf(answer);
        // 1 is the home network and 5 is roaming; either can send.
        if (state == 1 || state == 5) {
            return std::nullopt;
        }
        // Searching: a modem just started looks for a while.
        if (state != 2 || !pause(kBetweenChecks)) {
            break;
        }
    }
    return composed::fill(composed::kModemNotRegistered, {registrationWords(state)});
}

// The order matters: the SIM must be open before the modem can register. A failure leaves the
// later steps undone, so the other fields mean something only when failure is unset.
Ready prepare(at::Dialogue& dialogue, const Access& access, const Pause& pause) {
    Ready ready;
    // The test is whether the optional holds a value, so the empty text of an interrupted opening
    // stops the preparation too.
    if ((ready.failure = greet(dialogue, access.port))) {
        return ready;
    }
    if ((ready.failure = openSim(dialogue, access, pause))) {
        return ready;
    }
    if ((ready.failure = awaitRegistration(dialogue, pause))) {
        return ready;
    }
    const at::Answer mode = dialogue.command("AT+CMGF=0", kStep);
    if (!mode.ok()) {
        ready.failure = stepFailure("AT+CMGF=0", mode);
        return ready;
    }
    if (access.reports) {
        // Phase 2 modems acknowledge the reports themselves; phase 2+ ones
        // that insist on AT+CSMS=1 want AT+CNMA after each.
        if (!dialogue.command("AT+CSMS=0", kStep).ok()) {
            // Acknowledgement is asked for only when the modem refuses AT+CSMS=0 and accepts
            // AT+CSMS=1.
            ready.acknowledge = dialogue.command("AT+CSMS=1", kStep).ok();
        }
        // If the modem refuses this, the messages still go, but submitParts requests no reports
        // and sendEach waits for none.
        ready.reportsOn = dialogue.command("AT+CNMI=2,1,0,1,0", kStep).ok();
    }
    return ready;
}

}  // namespace gates::modem
