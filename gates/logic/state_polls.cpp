/*
 * Asks a server again and again for the states of sent messages and tells each change as a note.
 * followedOf groups the recipients by message id, so that a shared id is asked once, and
 * followStates runs the rounds on its caller's thread until it is done. For each answer stateOf
 * picks the state that belongs to a recipient and stateNote words it. What was last told is held
 * per recipient, which keeps repeated answers silent.
 */
#include "gates/logic/state_polls.h"

#include <algorithm>

#include "common/composed.h"
#include "common/utf8.h"
#include "gates/logic/typed_number.h"

namespace gates {

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstMinute = 1min;
constexpr auto kOften = 5s;
constexpr auto kSeldom = 30s;
constexpr auto kLongest = 10min;
constexpr int kMostFailures = 3;
// A longer message id is no server's.
constexpr std::size_t kMostIdBytes = 256;

// A state as the server told it, with the recipient's error beside a failure.
struct Heard {
    std::string state;
    std::string error;
};

// The state of the one of count recipients at index: its own where the answer
// lists it by its number (or lists as many as were sent), else the message's.
Heard stateOf(const StateFollowing& following, const StatePoll& poll, const Followed::To& to,
              std::size_t index, std::size_t count) {
    // Both numbers are compared in the form numberOf gives; an empty result matches nothing, and
    // the first match wins.
    const StatePoll::Listed* own = nullptr;
    const std::string number = numberOf(to.number);
    for (const auto& listed : poll.recipients) {
        if (!own && !number.empty() && numberOf(listed.number) == number) {
            own = &listed;
        }
    }
    // Matching by place is done only when the list is as long as the recipients sent to, which
    // also keeps index within it.
    if (!own && poll.recipients.size() == count) {
        own = &poll.recipients[index];
    }
    if (!own) {
        return {poll.state, poll.error};
    }
    // words is called here just to learn whether the state is known. An unknown one gives way to
    // the message's state, but the recipient's own error stays.
    return {following.words(own->state, {}) ? own->state : poll.state, own->error};
}

// The words get only the printable start of the error, while the note's detail carries it whole.
SendNote stateNote(const StateFollowing& following, const Heard& heard, bool last, int recipient) {
    return {kDeliveryNote,
            heard.state,
            following.words(heard.state, utf8::printablePrefix(heard.error)).value_or(""),
            last,
            heard.error,
            recipient};
}

}  // namespace

bool followableId(const std::string& id) {
    // The id must come back unchanged from the printable prefix, so one unprintable character
    // rejects it.
    return id.size() <= kMostIdBytes && utf8::printablePrefix(id, kMostIdBytes) == id;
}

std::vector<Followed> followedOf(std::span<const Recipient> recipients,
                                 const std::vector<std::string>& ids) {
    std::vector<Followed> messages;
    // Stops at the shorter list. Ids a, b, a give message a with recipients 1 and 3, then b with
    // recipient 2.
    for (std::size_t i = 0; i < recipients.size() && i < ids.size(); ++i) {
        auto same = std::find_if(messages.begin(), messages.end(),
                                 [&](const Followed& m) { return m.id == ids[i]; });
        if (same == messages.end()) {
            same = messages.insert(messages.end(), Followed{ids[i], {}});
        }
        same->to.push_back({recipients[i].number, static_cast<int>(i) + 1});
    }
    return messages;
}

std::string notDeliveredWords(const std::string& error) {
    return composed::fill(
        composed::kNotDelivered,
        {error.empty() ? PARLINO_TR_NOOP("Messages", "причина неизвестна") : error});
}

void followStates(const StateFollowing& following, std::vector<Followed> messages,
                  SendContext& context, bool askAtOnce) {
    struct Told {
        Heard heard;
        bool final = false;
    };
    struct Message {
        Followed followed;
        std::vector<std::optional<Told>> told;  // each recipient's last note
        int failures = 0;
        bool done = false;
    };
    std::vector<Message> open;
    for (auto& followed : messages) {
        // Taken before the move, which may leave followed.to empty.
        const std::size_t count = followed.to.size();
        open.push_back({std::move(followed), std::vector<std::optional<Told>>(count)});
    }
    const Clock::Time start = context.now();
    for (bool first = true;; first = false) {
        const auto elapsed = context.now() - start;
        // Leaves by break, not return, so that the closing notes after the loop are sent.
        if (elapsed >= kLongest) {
            break;
        }
        // The pause comes before the round, and false from it means a stop. Only the first round
        // can skip it.
        if (!(first && askAtOnce) && !context.pause(elapsed < kFirstMinute ? kOften : kSeldom)) {
            return;
        }
        bool done = true;
        for (Message& message : open) {
            if (message.done) {
                continue;
            }
            const std::vector<Followed::To>& to = message.followed.to;
            StatePoll poll = following.ask(message.followed.id);
            // Checked again because a stop may come while ask waits; the answer is then dropped
            // without a note.
            if (context.stopRequested()) {
                return;
            }
            if (poll.state.empty()) {
                // The failures must be in a row: two, a good answer and one more count as 1. A
                // refusal ends this message at once, but the others are still asked.
                if (poll.refused || ++message.failures == kMostFailures) {
                    for (std::size_t i = 0; i < to.size(); ++i) {
                        // A recipient whose final state was already told keeps it.
                        if (!message.told[i] || !message.told[i]->final) {
                            context.note({kDeliveryUnknownNote,
                                          poll.reason,
                                          composed::fill(composed::kDeliveryUnknown, {poll.reason}),
                                          true,
                                          {},
                                          to[i].recipient});
                        }
                    }
                    message.done = true;
                } else {
                    done = false;
                }
                continue;
            }
            message.failures = 0;
            // Starts as true and falls to false at the first recipient without a final state;
            // those already final are passed over and leave it as it is.
            message.done = true;
            for (std::size_t i = 0; i < to.size(); ++i) {
                std::optional<Told>& told = message.told[i];
                if (told && told->final) {
                    continue;
                }
                const Heard heard = stateOf(following, poll, to[i], i, to.size());
                const bool final = following.isFinal(heard.state);
                // Answers of "sent", "sent" and then a final state make two notes. A new error
                // with the same unfinished state is not told.
                if (!told || told->heard.state != heard.state || final) {
                    context.note(stateNote(following, heard, final, to[i].recipient));
                    told = Told{heard, final};
                }
                message.done = message.done && final;
            }
            done = done && message.done;
        }
        if (done) {
            return;
        }
    }
    // Still on their way after all this time: as far as anyone can tell, sent.
    for (const Message& message : open) {
        for (std::size_t i = 0; !message.done && i < message.told.size(); ++i) {
            // The last state is told once more, now marked as last. A recipient with no state
            // heard so far gets no note.
            if (message.told[i] && !message.told[i]->final) {
                context.note(stateNote(following, message.told[i]->heard, true,
                                       message.followed.to[i].recipient));
            }
        }
    }
}

}  // namespace gates
