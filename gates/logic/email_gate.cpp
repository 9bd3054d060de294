/*
 * Turns a message into mails for the address number@domain and sends them over SMTP, one mail for
 * each part. The checks in refusal and the cutting in parts come before a send, which trusts the
 * parts it is handed. Both send and sendToEach open a session, let mailParts carry the parts and
 * choose from its PartsEnd how to close the session and what to report. A step that ended as
 * Aborted was cut from this side, so it is not reported as a failure.
 */
#include "gates/logic/email_gate.h"

#include "common/tr_mark.h"
#include "common/utf8.h"
#include "gates/logic/sms_counts.h"
#include "gates/logic/typed_number.h"

namespace gates {

namespace {

constexpr const char* kNoRoom =
    PARLINO_TR_NOOP("Messages",
                    "Адрес отправителя и тема слишком длинные: в SMS не остаётся места для текста. "
                    "Сократите адрес или тему.");
constexpr const char* kNoOperator = PARLINO_TR_NOOP(
    "Messages",
    "Не выбран оператор или для него не указан адрес шлюза: выберите оператора получателя. "
    "Сообщение не отправлено.");
constexpr const char* kBadCharacters = PARLINO_TR_NOOP(
    "Messages",
    "Номер, адрес оператора, адрес отправителя или тема содержат перевод строки или "
    "нулевой символ. Сообщение не отправлено.");

constexpr const char* kNulInText = PARLINO_TR_NOOP(
    "Messages", "Текст сообщения содержит нулевой символ. Сообщение не отправлено.");

// The number is the address's local part: anything but digits would change
// the address or add to the command.
std::optional<std::string> numberRefusal(std::string_view typed) {
    const std::string number = numberOf(typed);
    // A view into number, which therefore has to stay a named variable for as long as digits is
    // used.
    const std::string_view digits =
        std::string_view(number).substr(number.starts_with('+') ? 1 : 0);
    if (typed.find_first_not_of(" \t") == std::string_view::npos) {
        return PARLINO_TR_NOOP("Messages", "Не указан номер телефона");
    }
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return PARLINO_TR_NOOP("Messages",
                               "Номер телефона может содержать только цифры, «+» в начале, "
                               "пробелы, дефисы, точки и скобки");
    }
    // A lone "+" gets this far: once the sign is dropped the view is empty, and an empty view
    // holds no wrong character.
    if (digits.empty()) {
        return PARLINO_TR_NOOP("Messages", "Номер телефона не содержит ни одной цифры");
    }
    return std::nullopt;
}

// The envelope's address in the bytes the operator list holds it.
std::string recipientOf(const Outgoing& outgoing) {
    // The whole message is converted, so the number and the domain end up in the same code page
    // before they are joined.
    const Outgoing inCodePage = inCp1251(outgoing);
    return numberOf(inCodePage.number) + "@" + inCodePage.operatorDomain;
}

}  // namespace

Counts EmailGate::count(const Outgoing& outgoing) const {
    return countsOf(utf8::codePoints(outgoing.text),
                    emailPartLength(ownAddress_, outgoing.subject));
}

std::optional<std::string> EmailGate::refusal(const Outgoing& o) const {
    // Each of these ends up in a header line or an SMTP command, where a line break would start a
    // new one; hence this test comes before those that judge meaning.
    if (breaksALine(o.number) || breaksALine(o.operatorDomain) || breaksALine(ownAddress_) ||
        breaksALine(o.subject)) {
        return kBadCharacters;
    }
    if (o.text.find('\0') != std::string::npos) {
        return kNulInText;
    }
    if (auto why = numberRefusal(o.number)) {
        return why;
    }
    // Mail to "number@" goes nowhere, and a server would say so only after the whole dialogue.
    if (o.operatorDomain.empty()) {
        return kNoOperator;
    }
    // The address and the subject are paid for out of every SMS, so long ones can leave less than
    // one character for text.
    if (emailPartLength(ownAddress_, o.subject) < 1) {
        return kNoRoom;
    }
    if (auto why = portConflict(smtpHost_, login_)) {
        return why;
    }
    return accessRefusal(login_);
}

std::vector<Part> EmailGate::parts(const Outgoing& o) const {
    // One length serves both the count of parts and the cuts: with a shorter one in partText the
    // end of the text would be lost, with a longer one the last parts could come out empty.
    const int length = emailPartLength(ownAddress_, o.subject);
    const int total = partCount(utf8::codePoints(o.text), length);
    std::vector<Part> parts;
    parts.reserve(static_cast<std::size_t>(total));
    for (int k = 1; k <= total; ++k) {
        parts.push_back({k, partText(o.text, k, length), partSubject(o.subject, k)});
    }
    return parts;
}

void EmailGate::send(const Outgoing& o, std::span<const Part> parts, SendContext& context) {
    const std::string recipient = recipientOf(o);
    // Declared before the session, which works on *link: locals are destroyed in reverse order, so
    // the link outlives it.
    auto link = context.connection();
    net::SmtpSession session(*link, context.limits().smtp, context.limits().localHostName);
    // Stop or the close cut the step that waited for the server: no failure of the server's.
    auto cut = [&session] { return session.error().net == net::NetError::Aborted; };
    auto server = smtpServer(smtpHost_, login_);
    // Without a server nothing is opened and the session has no error to judge, so that case is
    // reported as a connect failure without asking cut.
    if (!server || !session.open(*server, login_)) {
        session.leave();
        if (!server || !cut()) {
            context.failed({server ? openingFailure(session.error(), login_) : kConnectFailure,
                            session.error().text});
        }
        return;
    }
    switch (mailParts(session, recipient, parts, context)) {
        // Stop was noticed between two mails, so the session is still in order and can end with a
        // proper goodbye.
        case PartsEnd::Stopped:
            if (!session.quit() && !cut()) {
                context.failed({kSendFailure});
            }
            return;
        // mailParts has already dropped the connection and noted any doubt, so there is nobody to
        // say goodbye to.
        case PartsEnd::Cut:
            return;
        case PartsEnd::Failed:
            // The user has had the sending error; a failing goodbye adds nothing.
            context.over();
            session.quit();
            return;
        case PartsEnd::AllSent:
            break;
    }
    // By now each part has been reported as sent; a failing goodbye is therefore told as a failure
    // to disconnect, not to send.
    if (!session.quit() && !cut()) {
        context.failed({kDisconnectFailure});
    }
}

// Leaves the session open on AllSent, Stopped and Failed, so the caller decides how it ends; only
// Cut drops it here. Parts reported through context.sent before an early end stay sent.
EmailGate::PartsEnd EmailGate::mailParts(net::SmtpSession& session, const std::string& recipient,
                                         std::span<const Part> parts, SendContext& context) {
    for (const Part& part : parts) {
        if (context.stopRequested()) {
            return PartsEnd::Stopped;
        }
        // Taken anew for each part, so that two parts of one message do not share a Message-ID.
        const MailStamp stamp = stamp_();
        const MailHeader header{
            ownAddress_, recipient, stamp.date,
            "<" + stamp.idLeft + "@" + smtp::ehloName(context.limits().localHostName) + ">"};
        if (!session.sendMessage(
                ownAddress_, recipient,
                partEmail(header, part.text, part.subject, session.offers8BitMime()))) {
            if (session.error().net == net::NetError::Aborted) {
                session.drop();
                // The mail was written but its answer never came, so the server may have taken it
                // or not. Cut at an earlier step, it needs no such note. The error is read after
                // drop, which must therefore leave it in place.
                if (session.error().step == smtp::Step::Message && session.error().written) {
                    context.note(doubtNote(part.label));
                }
                return PartsEnd::Cut;
            }
            context.failed({kSendFailure, session.error().text});
            return PartsEnd::Failed;
        }
        // Reached only when sendMessage succeeded, so progress never runs ahead of the server.
        context.sent(part);
    }
    return PartsEnd::AllSent;
}

void EmailGate::sendToEach(const Outgoing& o, std::span<const Recipient> recipients,
                           SendContext& context) {
    const auto server = smtpServer(smtpHost_, login_);
    // The link is declared before the session for the same reason as in send. It may be replaced
    // only while the session is empty, or the session would be left on a destroyed link.
    std::shared_ptr<net::ByteLink> link;
    std::optional<net::SmtpSession> session;
    // Dereferences the optional, so it may be called only while a session exists.
    auto cut = [&session] { return session->error().net == net::NetError::Aborted; };
    Outgoing one = o;
    for (std::size_t i = 0; i < recipients.size(); ++i) {
        if (!context.nextRecipient(i)) {
            // Leaves the loop instead of returning, so that an open session still gets its goodbye
            // below.
            break;
        }
        // True for the first recipient and again after a failure that closed the session;
        // otherwise the open one is used again.
        if (!session) {
            link = context.connection();
            session.emplace(*link, context.limits().smtp, context.limits().localHostName);
            // A server that cannot be reached or signed in to ends the whole send, as the
            // remaining recipients would need the same one.
            if (!server || !session->open(*server, login_)) {
                session->leave();
                // Those not reached are left for the rest.
                if (!server || !cut()) {
                    context.failed(
                        {server ? openingFailure(session->error(), login_) : kConnectFailure,
                         session->error().text});
                }
                return;
            }
        }
        // Only the number changes between recipients; texts and subjects come from the recipient's
        // own parts.
        one.number = recipients[i].number;
        switch (mailParts(*session, recipientOf(one), recipients[i].parts, context)) {
            case PartsEnd::Stopped:
                if (!session->quit() && !cut()) {
                    context.failed({kSendFailure});
                }
                return;
            case PartsEnd::Cut:
                return;
            case PartsEnd::Failed:
                // A refusal leaves the server listening (the next mail begins with
                // RSET), unless it said it is closing.
                if (session->error().net != net::NetError::None || session->error().code == 421) {
                    session->leave();
                    // Emptying the optional is what makes the next recipient connect anew; a
                    // refusal such as 550 keeps the session, while 421 or a network error gets
                    // here.
                    session.reset();
                }
                break;
            case PartsEnd::AllSent:
                break;
        }
    }
    // The session is empty here if no recipient had its turn, or if the last one's failure closed
    // it.
    if (session && !session->quit() && !cut()) {
        context.failed({kDisconnectFailure});
    }
}

std::unique_ptr<Gate> makeEmailGate(const Settings& s, const std::string& host) {
    return std::make_unique<EmailGate>(s.Email, host, s.SmtpLogin);
}

GateSecrets emailSecrets(const Settings& settings) {
    std::vector<std::string> written = net::signInSecrets(settings.SmtpLogin);
    // With no sign-in secrets the result is empty altogether, without naming the password.
    if (written.empty()) {
        return {};
    }
    return {{kSmtpPass}, std::move(written)};
}

}  // namespace gates
