/*
 * Plugs a complete sending route into the program through one table row. The row makes the gate
 * from the settings, and the gate posts the text over HTTP and notes the id and the first state it
 * gets. The follow-up later posts an id to ask for the state again. Both go through ask() with a
 * fresh connection, while the dialog edits the two stored settings that they read.
 */
#pragma once

#include <QLineEdit>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/host_port.h"
#include "gates/logic/gate_table.h"
#include "net/logic/base64.h"
#include "settings/field_row.h"
#include "ui/gate_dialog.h"
#include "ui/kept_password.h"
#include "ui/win_text.h"

// A gate as a new engineer adds one: a JSON-over-HTTP provider with a stored
// address and a sealed key of its own, its own dialog, and a follow-up that
// asks the provider for a message's state. Nothing of it is in the program.
namespace trial {

inline constexpr OwnSetting kHost{"TrialHost", OwnKind::Text, "TrialHost"};
inline constexpr OwnSetting kKey{"TrialKey",
                                 OwnKind::Sealed,
                                 "TrialHost",
                                 "",
                                 0,
                                 "пробного шлюза",
                                 "Ключ пробного шлюза не сохранён"};
inline constexpr std::array kOwn{kHost, kKey};

// The key goes out in base64: a form of it that only the gate knows.
inline std::string writtenKey(const Settings& settings) {
    return net::base64(ownText(settings, kKey));
}

// One request on a new connection; the status and the body of the answer.
inline std::pair<int, std::string> ask(gates::SendContext& context, const std::string& host,
                                       const std::string& request) {
    const auto server = parseHostPort(host, 80);
    auto link = context.connection();
    // The checks run in this order because server may be empty and is dereferenced by the second.
    // Any failure gives status 0, which neither caller takes for success.
    if (!server || !link->connectTo(server->host, server->port, std::chrono::seconds(5)) ||
        !link->writeAll(request, std::chrono::seconds(5))) {
        return {0, {}};
    }
    std::string answer;
    // Each read appends to answer until one fails. The request asks for "Connection: close", so
    // the server's close marks the end; a timeout or an error ends the loop too, and whatever has
    // arrived by then is parsed.
    while (link->readSome(answer, std::chrono::seconds(5))) {
    }
    const auto body = answer.find("\r\n\r\n");
    // In "HTTP/1.1 200 OK" the status is the three characters from index 9. The size check keeps
    // substr from throwing on a short answer, which counts as status 0.
    const int status = answer.size() > 12 ? std::atoi(answer.substr(9, 3).c_str()) : 0;
    return {status, body == std::string::npos ? std::string() : answer.substr(body + 4)};
}

// Content-Length is the body's size in bytes, not in characters.
inline std::string post(const std::string& path, const std::string& body) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: trial\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class TrialGate final : public gates::Gate {
public:
    // Address and key are copied out here, so a gate doesn't depend on the settings object after
    // it is made.
    explicit TrialGate(const Settings& settings)
        : host_(ownText(settings, kHost)), key_(writtenKey(settings)) {}

    gates::Counts count(const gates::Outgoing& o) const override {
        return {static_cast<int>(o.text.size()), o.text.empty() ? 0 : 1};
    }
    std::optional<std::string> refusal(const gates::Outgoing&) const override {
        if (host_.empty()) {
            return "Не указан адрес пробного шлюза";
        }
        return std::nullopt;
    }
    // The whole text is one part numbered 1, whatever its length; send() relies on there being one
    // when it takes parts.front().
    std::vector<gates::Part> parts(const gates::Outgoing& o) const override {
        return {{1, o.text, {}}};
    }
    void send(const gates::Outgoing& o, std::span<const gates::Part> parts,
              gates::SendContext& context) override {
        const auto [status, body] =
            ask(context, host_,
                post("/text", "{\"phone\":\"" + o.number + "\",\"message\":\"" +
                                  parts.front().text + "\",\"key\":\"" + key_ + "\"}"));
        // Status 0 from a failed connection lands here as well, with nothing after the colon in
        // the message.
        if (status < 200 || status >= 300) {
            context.failed({"Пробный шлюз ответил: " + body});
            return;
        }
        context.sent(parts.front());
        // The provider's answer is the bare id, so the body is noted whole.
        context.note({"message-id", body, "Принято: " + body});
        context.note({"delivery", "Queued", "В очереди"});
        context.over();
    }

private:
    std::string host_;
    std::string key_;
};

// Asks once for the state of a message sent in an earlier run.
class TrialFollower final : public gates::Gate {
public:
    TrialFollower(const Settings& settings, std::string id)
        : host_(ownText(settings, kHost)), key_(writtenKey(settings)), id_(std::move(id)) {}

    // Nothing is sent to a phone here, so there is nothing to count or split, and send() ignores
    // the message and parts it is given.
    gates::Counts count(const gates::Outgoing&) const override { return {}; }
    std::optional<std::string> refusal(const gates::Outgoing&) const override {
        return std::nullopt;
    }
    std::vector<gates::Part> parts(const gates::Outgoing&) const override { return {}; }
    void send(const gates::Outgoing&, std::span<const gates::Part>,
              gates::SendContext& context) override {
        const auto [status, state] = ask(
            context, host_, post("/state", "{\"id\":\"" + id_ + "\",\"key\":\"" + key_ + "\"}"));
        // Any other status is passed over without a note or a failure, so an unanswered question
        // reports no new state.
        if (status == 200) {
            context.note({"delivery", state, "Состояние: " + state, true});
        }
    }

private:
    std::string host_;
    std::string key_;
    std::string id_;
};

// "Queued", which a send notes first, is not final, and neither is any word but these two; the
// comparison is case-sensitive.
inline bool isFinal(const std::string& state) {
    return state == "Delivered" || state == "Failed";
}

inline constexpr gates::FollowUp kFollowUp{
    [](const Settings& s, std::vector<std::string> ids) -> std::unique_ptr<gates::Gate> {
        // One follower asks about one message, the first id; the list must not be empty.
        return std::make_unique<TrialFollower>(s, ids.front());
    },
    &isFinal, nullptr};

// The row carries the address of kFollowUp, which therefore has to remain an object of static
// lifetime.
inline gates::GateRow row() {
    return {0,
            "trial",
            "Пробный шлюз",
            {gates::Shown::No, gates::Shown::No, gates::Shown::No, gates::Shown::No},
            false,
            false,
            [](const Settings& s) { return ownText(s, kHost); },
            [](const Settings& s, const std::string&) -> std::unique_ptr<gates::Gate> {
                return std::make_unique<TrialGate>(s);
            },
            [](const Settings& s) {
                // This is the base64 form that the requests carry, not the key as it was typed.
                return gates::GateSecrets{{}, {writtenKey(s)}};
            },
            kOwn,
            "настройка пробного шлюза",
            &kFollowUp};
}

// "Настройка пробного шлюза": its address and its key.
class TrialDialog final : public GateDialog {
public:
    TrialDialog(const Settings& stored, QWidget* owner)
        : GateDialog(owner), host_(ownValue(stored, kHost)), key_(ownValue(stored, kKey)) {
        setObjectName(QStringLiteral("fmTrial"));
        setFixedSize(331, 160);
    }

    void collect(Settings& settings) const override {
        // Until buildControls() has run, the edit boxes are null, so the values given to the
        // constructor go back unchanged.
        if (!controlsBuilt()) {
            settings.own[kHost.name] = host_;
            settings.own[kKey.name] = key_;
            return;
        }
        // Only the text of the address entry is replaced, while the key entry is written anew,
        // with the blob taken from keptKey_.
        settings.own[kHost.name].text = toWin(edHost->text());
        settings.own[kKey.name] = {toWin(edKey->text()), 0, keptKey_->blob()};
    }

    QLineEdit* edHost = nullptr;
    QLineEdit* edKey = nullptr;

protected:
    void buildControls() override {
        fieldRow::label(this, "Label1", QStringLiteral("Адрес"), 16);
        edHost = fieldRow::box(this, "edHost", fieldRow::kWideBox, 16);
        fieldRow::label(this, "Label2", QStringLiteral("Ключ"), 48);
        QLabel* notice = nullptr;
        // The notice is received only to fill its place in the tuple; the dialog goes on to use
        // the box and the kept password.
        std::tie(edKey, notice, keptKey_) = fieldRow::passwordRow(this, 48);
        edHost->setText(fromWin(host_.text));
        edKey->setText(fromWin(key_.text));
        keptKey_->setBlob(key_.kept);
    }

private:
    OwnValue host_;
    OwnValue key_;
    KeptPassword* keptKey_ = nullptr;
};

}  // namespace trial
