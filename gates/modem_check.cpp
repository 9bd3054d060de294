#include "gates/modem_check.h"

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/modem_gate.h"

namespace gates {

namespace {

constexpr std::size_t kMostShownName = 60;

// The lines of an answer without a prefix of its own (AT+CGMI, AT+CGMM).
std::string said(const at::Answer& answer) {
    std::string out;
    for (const auto& line : answer.lines) {
        out += (out.empty() ? "" : " ") + line;
    }
    return utf8::printablePrefix(out, kMostShownName);
}

std::string simLine(at::Dialogue& dialogue) {
    const at::Answer sim = dialogue.command("AT+CPIN?", modem::kStep, "+CPIN:");
    if (!sim.ok()) {
        return modem::stepFailure("AT+CPIN?", sim);
    }
    const std::string state = sim.lines.empty() ? std::string() : at::afterColon(sim.lines.front());
    if (state == "READY") {
        return PARLINO_TR_NOOP("Messages", "SIM-карта готова");
    }
    if (state == "SIM PIN") {
        return PARLINO_TR_NOOP("Messages",
                               "SIM-карта просит PIN-код; он будет введён при отправке");
    }
    if (state == "SIM PUK") {
        return PARLINO_TR_NOOP("Messages", "SIM-карта заблокирована и просит PUK-код");
    }
    return composed::fill(composed::kDetail, {PARLINO_TR_NOOP("Messages", "SIM-карта"),
                                              utf8::printablePrefix(state, 40)});
}

std::string registrationLine(at::Dialogue& dialogue) {
    const at::Answer reg = dialogue.command("AT+CREG?", modem::kStep, "+CREG:");
    if (!reg.ok()) {
        return modem::stepFailure("AT+CREG?", reg);
    }
    const std::string rest = reg.lines.empty() ? std::string() : at::afterColon(reg.lines.front());
    const auto comma = rest.find(',');
    const std::string state = comma == std::string::npos ? rest : rest.substr(comma + 1, 1);
    if (state == "1") {
        return composed::fill(composed::kModemRegistered,
                              {PARLINO_TR_NOOP("Messages", "домашняя сеть")});
    }
    if (state == "5") {
        return composed::fill(composed::kModemRegistered, {PARLINO_TR_NOOP("Messages", "роуминг")});
    }
    if (state == "2") {
        return composed::fill(composed::kModemNotRegistered,
                              {PARLINO_TR_NOOP("Messages", "модем ищет сеть")});
    }
    if (state == "3") {
        return composed::fill(composed::kModemNotRegistered,
                              {PARLINO_TR_NOOP("Messages", "сеть отказала в регистрации")});
    }
    return composed::fill(composed::kModemNotRegistered,
                          {PARLINO_TR_NOOP("Messages", "модем не ищет сеть")});
}

std::string signalLine(at::Dialogue& dialogue) {
    const at::Answer csq = dialogue.command("AT+CSQ", modem::kStep, "+CSQ:");
    const std::string rest = csq.lines.empty() ? std::string() : at::afterColon(csq.lines.front());
    const std::string level = rest.substr(0, rest.find(','));
    if (!csq.ok() || level.empty() || level == "99" ||
        level.find_first_not_of("0123456789") != std::string::npos) {
        return PARLINO_TR_NOOP("Messages", "Уровень сигнала неизвестен");
    }
    return composed::fill(composed::kModemSignal, {level});
}

}  // namespace

std::string checkModem(const modem::Access& access, net::SerialLink& link) {
    if (auto why = modem::accessRefusal(access)) {
        return *why;
    }
    if (!link.openPort(access.port, static_cast<std::int32_t>(access.speed))) {
        return portFailure(link, access.port);
    }
    at::Dialogue dialogue(link);
    if (auto why = modem::greet(dialogue, access.port)) {
        return *why;
    }
    std::string who = said(dialogue.command("AT+CGMI", modem::kStep));
    const std::string model = said(dialogue.command("AT+CGMM", modem::kStep));
    who += (who.empty() || model.empty() ? "" : " ") + model;
    std::string account =
        composed::fill(composed::kModemAnswered,
                       {who.empty() ? PARLINO_TR_NOOP("Messages", "без названия") : who});
    account += "\n" + simLine(dialogue);
    account += "\n" + registrationLine(dialogue);
    account += "\n" + signalLine(dialogue);
    link.close();
    return account;
}

ModemCheck::ModemCheck(modem::Access access, net::SerialMaker ports,
                       std::function<void(std::string)> done)
    : link_(ports()) {
    thread_ = std::thread([this, access = std::move(access), done = std::move(done)] {
        done(checkModem(access, *link_));
    });
}

ModemCheck::~ModemCheck() {
    abort();
    thread_.join();
}

void ModemCheck::abort() {
    link_->abort();
}

}  // namespace gates
