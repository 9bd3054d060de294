/*
 * Carries a command-line send from its arguments to an exit status. runCommand answers help,
 * version and usage errors itself and passes a Request to sendCommand, which gathers the
 * recipients and has prepare build the gate, message and parts; either step can end the run
 * through Stop before anything is sent. One recipient is served in sendCommand, several in
 * sendMany. Both either print a dry-run transcript or run a gates::SendJob in an event loop until
 * the terminal report is over. Transcripts and JSON go to standard output, reports and notices to
 * standard error.
 */
#include "cli/send_command.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <map>

#include "app/logic/history_file.h"
#include "app/logic/transliteration.h"
#include "cli/logic/dry_run.h"
#include "cli/logic/exit_status.h"
#include "cli/logic/group_arguments.h"
#include "cli/logic/message_input.h"
#include "cli/logic/recipient_file.h"
#include "cli/logic/terminal_report.h"
#include "common/composed.h"
#include "common/cp1251.h"
#include "common/data_folder.h"
#include "common/file_io.h"
#include "common/tr_mark.h"
#include "gates/logic/name_in_text.h"
#include "gates/logic/provider_catalogue.h"
#include "gates/logic/provider_settings.h"
#include "gates/logic/recipients.h"
#include "gates/logic/recipients_report.h"
#include "gates/logic/send_secrets.h"
#include "gates/send_job.h"
#include "journal/logic/journal.h"
#include "journal/logic/send_recorder.h"
#include "net/connections.h"
#include "phonebook/logic/groups_file.h"
#include "phonebook/logic/phone_book.h"
#include "platform/keychain_key_holder.h"
#include "platform/logic/password_protection.h"
#include "platform/logic/reg_file_store.h"
#include "platform/posix/key_file_holder.h"
#include "platform/quit_on_signal.h"
#include "settings/logic/operator_list.h"
#include "settings/logic/settings_io.h"
#include "translations/translations.h"

namespace {

constexpr const char* kMore = PARLINO_TR_NOOP("Messages", "Подробнее: parlino-send --help");

// A run that ends before sending, with its exit status and what it says.
struct Stop {
    // Read only when a step has returned nothing; until then it keeps its starting value.
    int status;
    std::string message;
};

// In the language of the run, as the window would show it.
std::string inLanguage(const std::string& text) {
    return translations::message(text).toStdString();
}

// Translates the text itself, so callers hand over the untranslated message.
void say(const std::string& message) {
    std::fprintf(stderr, "parlino-send: %s\n", inLanguage(message).c_str());
}

std::string keyUnreachable(const char* whose, const std::filesystem::path& keyFile) {
    return composed::fill(composed::kCommandKeyUnreachable, {whose, keyFile.string()});
}

const gates::GateRow& chosenRow(const cli::Request& request, const Settings& settings,
                                std::span<const gates::GateRow> table) {
    // A gate named in the request wins; with none named, or a name no row bears, the stored choice
    // decides. prepare keeps the row's address, so the table must outlive the run.
    if (const gates::GateRow* named =
            request.gate ? gates::rowNamed(table, *request.gate) : nullptr) {
        return *named;
    }
    return gates::storedRow(table, settings.Gate);
}

std::optional<std::vector<std::string>> dataLines(const DataFolder& data, const char* name,
                                                  Stop& stop) {
    std::string error;
    auto lines = fileio::readLines(data.file(name), &error);
    if (!lines) {
        // A data file that cannot be read has an exit status of its own, so a script can tell it
        // from bad options.
        stop = {cli::kDataFile, error};
    }
    return lines;
}

std::optional<std::string> readMessage(const cli::Request& request, Stop& stop) {
    std::string bytes;
    // --text wins, and standard input is then left unread. With no --text, a terminal on standard
    // input is refused at once, since waiting for typed text would look like a hang.
    if (request.text) {
        bytes = *request.text;
    } else if (::isatty(STDIN_FILENO)) {
        stop = {cli::kBadUsage,
                PARLINO_TR_NOOP("Messages",
                                "нет текста сообщения: задайте --text или подайте его на "
                                "стандартный ввод")};
        return std::nullopt;
    } else {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    cli::MessageInput input = cli::messageFrom(bytes);
    // Tested after messageFrom has dropped the final line break, so the output of a bare echo
    // counts as empty too.
    if (input.text.empty()) {
        stop = {cli::kBadUsage, PARLINO_TR_NOOP("Messages", "пустое сообщение не отправляется")};
        return std::nullopt;
    }
    // A NUL would end the text early on some routes and pass unseen on others.
    if (input.text.find('\0') != std::string::npos) {
        stop = {cli::kBadUsage,
                PARLINO_TR_NOOP("Messages",
                                "в тексте сообщения есть нулевой символ (NUL); такой текст не "
                                "отправляется")};
        return std::nullopt;
    }
    return std::move(input.text);
}

// What the gate is to send, or why not.
struct Prepared {
    const gates::GateRow* row = nullptr;
    // Moved into the SendJob when a real send begins and null from then on, so refusal, count and
    // parts must be asked before.
    std::unique_ptr<gates::Gate> gate;
    gates::Outgoing outgoing;
    // The first recipient's parts; sendMany gives them to everyone when the text holds no name.
    std::vector<gates::Part> parts;
    gates::SendSecrets secrets;
    // With the request's provider already put in.
    Settings settings;
    // Each recipient's own text, where the message names them; else empty.
    std::vector<std::string> texts;
};

constexpr const char* kFitsNoSms =
    PARLINO_TR_NOOP("Messages", "сообщение не помещается ни в одну SMS этого шлюза");

constexpr const char* kNoNames = PARLINO_TR_NOOP(
    "Messages",
    "в тексте есть {имя}, но имени нет ни у одного номера: ни в файле номеров, ни в телефонной "
    "книге, а «Текст вместо имени» в настройках пуст; ничего не отправлено");

// Each recipient's text with its name: from the file of numbers, else from the
// phone book, else the settings' text in its place. Refused when no recipient
// has a name and nothing takes its place: the name's source is plainly missing.
std::optional<std::vector<std::string>> textsWithNames(
    const std::string& text, const std::vector<cli::Listed>& listed, const DataFolder& data,
    const Settings& settings, const std::function<std::string(std::string_view)>& rewrite,
    Stop& stop) {
    TPhoneBook book;
    // A phone book that cannot be loaded is no error here; names then come from the list alone.
    const bool withBook = book.Load(data.file("DIvore.adr"));
    std::vector<std::string> numbers;
    std::map<std::string, std::string> names;
    for (const auto& one : listed) {
        const std::string number = cli::argumentText(one.number);
        numbers.push_back(number);
        // The list's own name comes first, then the phone book's; an empty string marks a number
        // without a name.
        names[number] = !one.name.empty() ? one.name
                        : withBook        ? cp1251::toUtf8(book.nameOf(cp1251::fromUtf8(number)))
                                          : std::string();
    }
    // Rewritten as the names are, so that a transliterated message does not get an untouched piece
    // in the name's place.
    const std::string standIn = rewrite(cp1251::toUtf8(settings.NoNameText));
    gates::NamedTexts named = gates::namedTexts(
        text, numbers, [&](const std::string& number) { return rewrite(names[number]); }, standIn);
    // Of three numbers, one without a name only leads to the notice below; all three without one,
    // and no text to take its place, end the run before anything is sent.
    if (named.unnamed.size() == numbers.size() && standIn.empty()) {
        stop = {cli::kBadUsage, kNoNames};
        return std::nullopt;
    }
    if (!named.unnamed.empty()) {
        say(composed::fill(composed::kCommandUnnamed, {gates::fewOf(named.unnamed)}));
    }
    return std::move(named.texts);
}

// listed: the recipients, the first of them checked here as a send to one.
std::optional<Prepared> prepare(const cli::Request& request, const std::vector<cli::Listed>& listed,
                                const CommandPlace& place, Stop& stop) {
    // The steps go from settings to gate to message, and a failing one ends the run through stop.
    // The settings and the request's provider must be in place before the row, the secrets and the
    // gate are taken from them.
    const std::string& number = listed.front().number;
    const DataFolder& data = place.data;
    RegFileStore store(place.settingsFile);
    RegKey key = store.open();
    // A notice about the settings is said and does not end the run.
    if (std::string notice = store.unreadNotice(); !notice.empty()) {
        say(composed::fill(composed::kCommandSays, {notice}));
    }
    KeychainKeyHolder keychain;
    // The key file lies beside the settings file, so settings kept in another folder go with a key
    // file there.
    const std::filesystem::path keyFile = store.file().parent_path() / "master.key";
    KeyFileHolder keyFileHolder(keyFile);
    FallbackKeyHolder holder(keychain, keyFileHolder);
    // A key source given by place replaces both the keychain and the key file.
    PasswordProtection passwords(place.keys ? *place.keys : holder);
    Settings settings = settings_io::read(key, passwords, gates::ownSettings(place.gates)).settings;
    // Changes only the copy in memory; the stored settings are not written back.
    if (request.provider) {
        setOwnText(settings, gates::provider_settings::kName, cp1251::fromUtf8(*request.provider));
    }
    auto providers = std::make_shared<gates::ProviderCatalogue>(
        gates::loadProviders(data.shippedFolder(), data.userFolder()));
    // Read before the catalogue is moved away below. A problem in it is told but does not end the
    // run.
    if (providers->problem) {
        say(*providers->problem);
    }
    gates::useProviders(std::move(providers));

    Prepared p;
    p.settings = settings;
    p.row = &chosenRow(request, settings, place.gates);
    p.secrets = gates::sendSecrets(*p.row, settings);
    // A password sealed under a key out of reach is never sent empty.
    if (!p.secrets.unopened.empty()) {
        stop = {cli::kBadUsage, keyUnreachable(p.secrets.unopened.front().owner, keyFile)};
        return std::nullopt;
    }

    gates::Outgoing& o = p.outgoing;
    o.number = cli::argumentText(number);
    o.subject = request.subject ? cli::argumentText(*request.subject) : std::string();
    o.cyrillic = request.cyrillic.value_or(false);
    // Asked only of gates whose fields show the operator; the others need neither the name nor
    // operator.dat.
    if (p.row->fields.operatorBox == gates::Shown::Yes) {
        auto lines = dataLines(data, "operator.dat", stop);
        if (!lines) {
            return std::nullopt;
        }
        const OperatorList operators(std::move(*lines));
        // The request's name is converted to Windows-1251 to match the stored name and the
        // operator list.
        const std::string name =
            request.operatorName ? cp1251::fromUtf8(*request.operatorName) : settings.Provide;
        // An empty name is not looked up, which lets the message below tell a missing operator
        // from an unknown one; both messages list the names that would do.
        auto domain = name.empty() ? std::nullopt : operators.domainOf(name);
        if (!domain) {
            std::string known;
            for (const auto& each : operators.sortedNames()) {
                known += (known.empty() ? "" : ", ") + cp1251::toUtf8(each);
            }
            stop = {cli::kBadUsage, name.empty()
                                        ? composed::fill(composed::kCommandNoOperator, {known})
                                        : composed::fill(composed::kCommandUnknownOperator,
                                                         {cp1251::toUtf8(name), known})};
            return std::nullopt;
        }
        o.operatorDomain = cp1251::toUtf8(gates::operatorDomainOf(*domain));
    }
    // Read only after the checks above, so a wrong operator or a key out of reach is told without
    // consuming standard input.
    auto text = readMessage(request, stop);
    if (!text) {
        return std::nullopt;
    }
    o.text = std::move(*text);
    // Leaves text unchanged by default, so textsWithNames can call it whether or not
    // transliteration is on.
    std::function<std::string(std::string_view)> rewrite = [](std::string_view piece) {
        return std::string(piece);
    };
    // Either the option or the stored setting turns transliteration on; leaving the option out
    // does not turn the setting off.
    if (request.translit || settings.Automatic) {
        auto table = dataLines(data, "trans.dat", stop);
        if (!table) {
            return std::nullopt;
        }
        // The closure holds its own table, because rewrite is still used after this block has
        // ended.
        rewrite = [transliteration = TransliterationTable(*table)](std::string_view piece) {
            return transliteration.apply(piece);
        };
        // The name placeholder must stay as written, or hasNamePlaceholder would no longer find
        // it; the names are rewritten as they are put in.
        o.text = gates::outsidePlaceholders(o.text, rewrite);
    }
    if (gates::hasNamePlaceholder(o.text)) {
        auto texts = textsWithNames(o.text, listed, data, settings, rewrite, stop);
        if (!texts) {
            return std::nullopt;
        }
        p.texts = std::move(*texts);
        // The checks below need a finished text; the first recipient's serves here, and sendMany
        // checks each recipient's own.
        o.text = p.texts.front();
    }
    // Characters the gate would lose are counted and told, and the send goes on.
    if (const std::size_t lost = gates::lostCharacters(*p.row, o); lost > 0) {
        say(composed::fill(composed::kCommandReplaced, {std::to_string(lost)}));
    }
    p.gate = gates::makeGate(*p.row, settings);
    if (auto why = p.gate->refusal(o)) {
        stop = {cli::kBadUsage, *why};
        return std::nullopt;
    }
    // The limit itself is allowed: with a limit of 3, three messages pass and four are refused.
    if (const int messages = p.gate->count(o).messages; messages > request.maxParts) {
        stop = {cli::kBadUsage,
                composed::fill(composed::kCommandManyParts,
                               {std::to_string(messages), std::to_string(request.maxParts)})};
        return std::nullopt;
    }
    p.parts = p.gate->parts(o);
    if (p.parts.empty()) {
        stop = {cli::kBadUsage, kFitsNoSms};
        return std::nullopt;
    }
    return p;
}

// The journal the send is kept in, as the window keeps it, or null when it is
// not kept; what keeps it from being written is said, never stops the send.
std::unique_ptr<journal::Journal> openJournal(const DataFolder& data, const Settings& settings) {
    if (!settings.Journal) {
        return nullptr;
    }
    auto kept =
        std::make_unique<journal::Journal>(journal::fileIn(data), journal::Journal::Options{});
    if (!kept->notice().empty()) {
        say(composed::fill(composed::kCommandSays, {kept->notice()}));
    }
    // With zero days or fewer no entry is removed, and a journal that cannot be written is not
    // pruned.
    if (settings.JournalDays > 0 && kept->writable()) {
        constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
        // The 64-bit day length widens the product. For 30 days the cutoff lies 2,592,000 seconds
        // before now.
        const std::int64_t cutoff =
            static_cast<std::int64_t>(std::time(nullptr)) - settings.JournalDays * kSecondsPerDay;
        std::string error;
        if (!kept->removeBefore(cutoff, &error)) {
            say(composed::fill(composed::kCommandSays, {error}));
        }
    }
    return kept;
}

std::unique_ptr<journal::SendRecorder> recorderFor(journal::Journal* kept, const Prepared& p,
                                                   const DataFolder& data,
                                                   gates::SendReport& shown) {
    // Null tells the caller to let the job report straight to shown.
    if (!kept) {
        return nullptr;
    }
    TPhoneBook book;
    const std::string name = book.Load(data.file("DIvore.adr"))
                                 ? cp1251::toUtf8(book.nameOf(cp1251::fromUtf8(p.outgoing.number)))
                                 : "";
    // The journal and shown are handed over by reference, so both must outlive the recorder.
    return std::make_unique<journal::SendRecorder>(
        *kept, journal::entryOf(p.outgoing, p.row->name, name, p.parts, 0), p.secrets.texts, shown,
        [](const std::string& why) { say(composed::fill(composed::kCommandSays, {why})); });
}

cli::SendResult masked(cli::SendResult result, const std::vector<std::string>& secrets) {
    // Only the failure, the detail and the notes' values are masked; counts, the gate's name and
    // the notes' kinds pass as they are.
    result.failure = gates::maskedWords(std::move(result.failure), secrets);
    result.detail = gates::maskedWords(std::move(result.detail), secrets);
    for (auto& note : result.notes) {
        note.second = gates::maskedWords(std::move(note.second), secrets);
    }
    return result;
}

void printJson(const cli::Request& request, cli::SendResult result,
               const std::vector<std::string>& secrets) {
    if (request.json) {
        std::printf("%s\n", cli::toJson(masked(std::move(result), secrets)).c_str());
    }
}

// The numbers of the arguments and of --to-file, each once, with the names
// the file gives (UTF-8).
std::optional<std::vector<cli::Listed>> gatherRecipients(const cli::Request& request,
                                                         const DataFolder& data, Stop& stop) {
    std::vector<cli::Listed> given;
    for (const auto& number : request.numbers) {
        given.push_back({number, {}});
    }
    if (request.toFile) {
        std::string error;
        auto content = fileio::readFile(std::filesystem::path(*request.toFile), &error);
        std::optional<std::vector<cli::Listed>> listed;
        if (content) {
            listed = cli::recipientsFromFile(*content, error);
        }
        if (!listed) {
            // error comes either from reading the file or from parsing it; content tells which,
            // and so whether the status is an unreadable data file or bad usage.
            stop = {content ? cli::kBadUsage : cli::kDataFile,
                    composed::fill(composed::kCommandRecipientsFile, {*request.toFile, error})};
            return std::nullopt;
        }
        given.insert(given.end(), listed->begin(), listed->end());
    }
    // The groups file is opened only when a recipient names a group.
    if (std::any_of(given.begin(), given.end(), cli::namesGroup)) {
        std::string notice;
        const ContactGroups groups =
            groups_file::Store(data.userFolder() / groups_file::kFileName).load(&notice);
        if (!notice.empty()) {
            say(composed::fill(composed::kCommandSays, {notice}));
        }
        std::string error;
        std::optional<std::vector<cli::Listed>> members = cli::withGroups(given, groups, error);
        if (!members) {
            stop = {cli::kBadUsage, error};
            return std::nullopt;
        }
        given = std::move(*members);
    }
    // Joined with ";" so that one recipientsOf call sees all the numbers together and finds those
    // repeated between arguments, file and groups.
    std::string box;
    for (const auto& one : given) {
        box += (box.empty() ? "" : ";") + one.number;
    }
    const gates::Recipients recipients = gates::recipientsOf(box);
    if (recipients.refusal) {
        stop = {cli::kBadUsage, *recipients.refusal};
        return std::nullopt;
    }
    if (!recipients.repeated.empty()) {
        say(composed::fill(composed::kCommandSays, {gates::repeatedNotice(recipients.repeated)}));
    }
    // A number's name is the first the recipients give it.
    std::map<std::string, std::string> names;
    for (const auto& one : given) {
        // The key is the number as recipientsOf writes it, the same form the loop below looks up.
        // front relies on the joined list having passed the check above. A number given bare as an
        // argument and again with a name in the file gets the file's name.
        std::string& name = names[gates::recipientsOf(one.number).numbers.front()];
        if (name.empty()) {
            name = one.name;
        }
    }
    std::vector<cli::Listed> out;
    for (const auto& number : recipients.numbers) {
        out.push_back({number, names[number]});
    }
    return out;
}

// One job for every recipient; each one's record, progress and result its own.
int sendMany(const cli::Request& request, const CommandPlace& place, Prepared& p,
             const std::vector<cli::Listed>& listed) {
    const DataFolder& data = place.data;
    std::vector<gates::Outgoing> each;
    // Each recipient's parts: its own where its name is in the text.
    std::vector<std::vector<gates::Part>> partsOf;
    // All recipients are checked before the send begins, so a refusal of the last one means
    // nothing has gone to the others.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        gates::Outgoing o = p.outgoing;
        o.number = cli::argumentText(listed[i].number);
        if (!p.texts.empty()) {
            o.text = p.texts[i];
        }
        if (auto why = p.gate->refusal(o)) {
            say(composed::fill(composed::kRefusedRecipient, {listed[i].number, *why}));
            return cli::kBadUsage;
        }
        // Without names the text is the same for everyone, and the parts prepare made are copied.
        std::vector<gates::Part> parts = p.parts;
        // With names each text has its own length: a long name can take a message from 2 SMS to 3,
        // so the limit is checked again for each recipient.
        if (!p.texts.empty()) {
            if (const int messages = p.gate->count(o).messages; messages > request.maxParts) {
                say(composed::fill(
                    composed::kRefusedRecipient,
                    {listed[i].number, composed::fill(composed::kCommandManyParts,
                                                      {std::to_string(messages),
                                                       std::to_string(request.maxParts)})}));
                return cli::kBadUsage;
            }
            parts = p.gate->parts(o);
            if (parts.empty()) {
                say(composed::fill(composed::kRefusedRecipient, {listed[i].number, kFitsNoSms}));
                return cli::kBadUsage;
            }
        }
        partsOf.push_back(std::move(parts));
        each.push_back(std::move(o));
    }
    gates::SendLimits limits;
    limits.localHostName = net::localHostName();
    limits.recipientPause = std::chrono::seconds(p.settings.RecipientPause);
    const std::vector<std::string>& secrets = p.secrets.texts;
    // Sized once and not grown later, because the reports below hold references to its elements.
    std::vector<cli::SendResult> results(listed.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i].gate = p.row->name;
        results[i].total = static_cast<int>(partsOf[i].size());
    }
    std::vector<gates::Recipient> recipients;
    for (std::size_t i = 0; i < each.size(); ++i) {
        recipients.push_back({each[i].number, partsOf[i]});
    }
    if (request.dryRun) {
        // As the real send goes: one request for those the gate serves together.
        for (auto& result : results) {
            result.dryRun = true;
        }
        const std::string transcript =
            cli::dryRunToEach(*p.gate, p.outgoing, recipients, limits, secrets, inLanguage);
        std::fwrite(transcript.data(), 1, transcript.size(), stdout);
    } else {
        std::string error;
        std::vector<std::string> numbers;
        for (const auto& o : each) {
            numbers.push_back(o.number);
        }
        // Reached only by a real send, so a dry run does not touch the number history. The history
        // is skipped when the files cannot be copied first, and either failure is told without
        // stopping the send.
        if (!data.copyWrittenFiles(&error) ||
            !history_file::remember(data.file("telephone.dat"), numbers, &error)) {
            say(composed::fill(composed::kCommandSays, {error}));
        }
        // The whole send's progress goes by the longest recipient's parts.
        std::vector<int> labels;
        // For recipients of 2, 3 and 3 parts the labels are the second's.
        for (const auto& parts : partsOf) {
            if (parts.size() > labels.size()) {
                labels.clear();
                for (const auto& part : parts) {
                    labels.push_back(part.label);
                }
            }
        }
        const bool terminal = ::isatty(STDERR_FILENO) != 0;
        // Backs the common progress line and is not printed as JSON; the JSON and the exit status
        // come from results.
        cli::SendResult overall;
        cli::TerminalReport shown(stderr, terminal, request.quiet, labels, overall,
                                  [&secrets](const std::string& text) {
                                      return gates::maskedWords(inLanguage(text), secrets);
                                  });
        const std::unique_ptr<journal::Journal> kept = openJournal(data, p.settings);
        TPhoneBook book;
        const bool withBook = kept && book.Load(data.file("DIvore.adr"));
        // Keeps the terminal reports alive while the recorders refer to them. Without a journal a
        // report is moved into reports instead, and its place here stays null.
        std::vector<std::unique_ptr<cli::TerminalReport>> told;
        std::vector<std::unique_ptr<gates::SendReport>> reports;
        const std::int64_t batch = each.size() > 1 ? journal::newBatch() : 0;
        for (std::size_t i = 0; i < each.size(); ++i) {
            const std::string number = listed[i].number;
            // Only a recipient's failures: the progress is the whole send's.
            told.push_back(std::make_unique<cli::TerminalReport>(
                stderr, false, true, labels, results[i],
                [&secrets, number](const std::string& text) {
                    // number is captured by value, since the loop's variable is gone by the time
                    // the text is said.
                    return number + ": " + gates::maskedWords(inLanguage(text), secrets);
                }));
            if (kept) {
                const std::string name =
                    !listed[i].name.empty()
                        ? listed[i].name
                        : (withBook ? cp1251::toUtf8(book.nameOf(cp1251::fromUtf8(each[i].number)))
                                    : "");
                reports.push_back(std::make_unique<journal::SendRecorder>(
                    *kept, journal::entryOf(each[i], p.row->name, name, partsOf[i], 0, batch),
                    secrets, *told.back(), [](const std::string& why) {
                        say(composed::fill(composed::kCommandSays, {why}));
                    }));
            } else {
                reports.push_back(std::move(told.back()));
                told.back() = nullptr;
            }
        }
        // Built before the job, which takes recipients by move.
        gates::RecipientsReport report(recipients, std::move(reports), shown, {});
        QEventLoop loop;
        bool stopped = false;
        gates::SendJob job(std::move(p.gate), p.outgoing, std::move(recipients), net::tcpConnection,
                           net::serialConnection, limits, report);
        onSignals(&loop, {SIGINT, SIGTERM}, [&job, &stopped] {
            stopped = true;
            job.stop();
        });
        // WaitForMoreEvents sleeps until something arrives; over turns true once finished has been
        // called on shown.
        while (!shown.over()) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The job is closed with a grace period and the events still queued are then processed,
        // before the results are read below.
        job.close(gates::SendJob::kCloseGrace);
        QCoreApplication::processEvents();
        for (auto& result : results) {
            // A recipient already served in full is not marked stopped: after 1 of 1 and 0 of 1
            // only the second is.
            result.stopped = stopped && result.sent < result.total;
        }
    }
    if (request.json) {
        std::vector<std::pair<std::string, cli::SendResult>> shown;
        for (std::size_t i = 0; i < results.size(); ++i) {
            shown.emplace_back(listed[i].number, masked(results[i], secrets));
        }
        std::printf("%s\n", cli::toJson(p.row->name, shown).c_str());
    }
    // A dry run counts as success although its sent counts stay 0.
    const bool all = std::all_of(results.begin(), results.end(), [](const auto& r) {
        return r.dryRun || (!r.failedPart && r.sent == r.total);
    });
    return all ? cli::kAllSent : cli::kPartFailed;
}

}  // namespace

CommandPlace userPlace() {
    // applicationDirPath needs a QCoreApplication, so this must be called after one is made.
    return {gates::gateTable(), RegFileStore::defaultFile(),
            DataFolder::forProgram(QCoreApplication::applicationDirPath().toStdString())};
}

int runCommand(const std::vector<std::string>& args, const CommandPlace& place) {
    const cli::Parsed parsed = cli::parse(args, place.gates);
    // Help and version go to standard output with status 0, a usage error to standard error with
    // status 2.
    if (std::holds_alternative<cli::ShowHelp>(parsed)) {
        std::fputs(translations::message(cli::helpText(place.gates)).toUtf8().constData(), stdout);
        return cli::kAllSent;
    }
    if (std::holds_alternative<cli::ShowVersion>(parsed)) {
        std::printf("parlino-send %s\n", PARLINO_VERSION);
        return cli::kAllSent;
    }
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        std::fprintf(stderr, "parlino-send: %s\n%s\n",
                     translations::message(error->message).toUtf8().constData(),
                     translations::message(kMore).toUtf8().constData());
        return cli::kBadUsage;
    }
    // The other three kinds have returned above, so get cannot meet the wrong one.
    return sendCommand(std::get<cli::Request>(parsed), place);
}

int sendCommand(const cli::Request& request, const CommandPlace& place) {
    const DataFolder& data = place.data;
    Stop stop{cli::kAllSent, {}};
    const std::optional<std::vector<cli::Listed>> listed = gatherRecipients(request, data, stop);
    // prepare runs only with a list in hand; whichever of the two steps fails has filled stop.
    std::optional<Prepared> p = listed ? prepare(request, *listed, place, stop) : std::nullopt;
    if (!p) {
        say(stop.message);
        return stop.status;
    }
    if (listed->size() > 1) {
        return sendMany(request, place, *p, *listed);
    }
    gates::SendLimits limits;
    limits.localHostName = net::localHostName();

    cli::SendResult result;
    result.gate = p->row->name;
    result.total = static_cast<int>(p->parts.size());
    if (request.dryRun) {
        result.dryRun = true;
        const std::string transcript =
            cli::dryRun(*p->gate, p->outgoing, p->parts, limits, p->secrets.texts, inLanguage);
        std::fwrite(transcript.data(), 1, transcript.size(), stdout);
        printJson(request, result, p->secrets.texts);
        return cli::kAllSent;
    }

    std::string error;
    if (!data.copyWrittenFiles(&error) ||
        !history_file::remember(data.file("telephone.dat"), {p->outgoing.number}, &error)) {
        say(composed::fill(composed::kCommandSays, {error}));
    }
    std::vector<int> labels;
    for (const auto& part : p->parts) {
        labels.push_back(part.label);
    }
    const std::vector<std::string>& secrets = p->secrets.texts;
    // Writes into result by reference, so the counts and any failure are there when the loop ends.
    cli::TerminalReport report(stderr, ::isatty(STDERR_FILENO) != 0, request.quiet,
                               std::move(labels), result, [&secrets](const std::string& text) {
                                   return gates::maskedWords(inLanguage(text), secrets);
                               });
    const std::unique_ptr<journal::Journal> kept = openJournal(data, p->settings);
    const std::unique_ptr<journal::SendRecorder> recorder =
        recorderFor(kept.get(), *p, data, report);
    QEventLoop loop;
    // With a journal the job reports to the recorder, which was given report to pass things on to;
    // the loop below ends on report's over.
    gates::SendJob job(std::move(p->gate), p->outgoing, p->parts, net::tcpConnection,
                       net::serialConnection, limits,
                       recorder ? static_cast<gates::SendReport&>(*recorder) : report);
    // As the window's Stop: the part in hand finishes, then the gate says goodbye.
    onSignals(&loop, {SIGINT, SIGTERM}, [&job, &result] {
        result.stopped = true;
        job.stop();
    });
    while (!report.over()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    job.close(gates::SendJob::kCloseGrace);
    QCoreApplication::processEvents();
    printJson(request, result, secrets);
    // The failure has already been told by report, so only the status is left to give.
    if (result.failedPart) {
        return cli::kPartFailed;
    }
    // No failed part but fewer sent than planned, such as 2 of 5, is told as a stopped send and
    // has the same status as a failure.
    if (result.sent < result.total) {
        say(composed::fill(composed::kCommandStopped,
                           {gates::progressText(result.sent, result.total)}));
        return cli::kPartFailed;
    }
    return cli::kAllSent;
}
