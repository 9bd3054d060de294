#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gates/logic/at_dialogue.h"
#include "gates/logic/gate.h"
#include "gates/logic/sms_pdu.h"

// What became of a message the modem sent: its parts' status reports,
// matched by the reference +CMGS gave each, until every part has its last
// word. The message is delivered when every part is.
namespace gates::modem {

// The message followed: its recipient and its parts' references, kept as
// the journal's message id ("12,13@+380501234567").
struct Tracked {
    std::string number;
    std::vector<int> references;
};

std::string trackedId(const Tracked& tracked);
std::optional<Tracked> trackedOf(const std::string& id);

// The states a note names: every part delivered, one that never will be,
// some delivered ("Partly:1:3"), none known yet.
bool isFinalModemDelivery(const std::string& state);
std::optional<std::string> modemDeliveryWords(const std::string& state, const std::string& error);

class Tally {
public:
    explicit Tally(Tracked tracked) : tracked_(std::move(tracked)) {}

    // A report of one of the parts: true when it changed what is known.
    bool take(const pdu::StatusReport& report);
    std::string state() const;
    bool final() const { return isFinalModemDelivery(state()); }
    SendNote note(bool last) const;

private:
    Tracked tracked_;
    std::map<int, int> statuses_;  // by reference
};

// A message awaited among those of one send, with the recipient (from 1)
// its notes name; 0 for a send to one.
struct Awaited {
    Tally tally;
    int recipient = 0;
};

// How long the reports are awaited after a send, the port held meanwhile.
inline constexpr std::chrono::minutes kReportWait{10};

// The status reports the modem has set aside so far, each given to the
// message it is of (acknowledged where asked).
void takeReports(at::Dialogue& dialogue, std::vector<Awaited>& awaited, bool acknowledge);

// Reads reports as they come (+CDS, acknowledged where asked) until every
// message has its final state, the wait is over or the send stops; a note
// for each change, each message's last one last.
void awaitReports(at::Dialogue& dialogue, std::vector<Awaited>& awaited, bool acknowledge,
                  SendContext& context);

// The reports the modem kept in its status report store (AT+CPMS="SR"),
// read once for all the messages without changing it.
void readStoredReports(at::Dialogue& dialogue, std::vector<Awaited>& awaited);

}  // namespace gates::modem
