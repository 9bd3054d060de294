#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "gates/logic/gate.h"

namespace gates {

class SendJobRelay;

// One gate's send on a worker thread of its own. Its reports reach the
// report as values, queued to the thread that made the job; the worker waits
// for that thread only while a failure is shown.
class SendJob {
public:
    // The worker starts at once.
    SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Part> parts,
            net::LinkMaker links, SendLimits limits, SendReport& report);
    // With serial ports for a gate that speaks to a modem.
    SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Part> parts,
            net::LinkMaker links, net::SerialMaker serials, SendLimits limits, SendReport& report);
    // To each recipient in turn (or several in one request, where the gate
    // sends so), its own parts (outgoing's number is not used), the report
    // told of each before its reports; a failure for one ends its parts only.
    SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Recipient> recipients,
            net::LinkMaker links, SendLimits limits, SendReport& report);
    SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Recipient> recipients,
            net::LinkMaker links, net::SerialMaker serials, SendLimits limits, SendReport& report);
    // Closes as the program's end does, then joins the worker.
    ~SendJob();
    SendJob(const SendJob&) = delete;
    SendJob& operator=(const SendJob&) = delete;

    // The part in hand finishes, then the gate ends the send; returns at once.
    // Whatever the server does, a step still waiting for it the limits'
    // stopGrace later is cut.
    void stop();
    // No failure is shown from here on, one waiting to be seen is taken as
    // seen; the part in hand gets grace to finish, then the connections are
    // cut. Returns when the worker has ended and its last reports have run.
    void close(std::chrono::milliseconds grace);

    // On the job's own thread: finished() has been reported.
    bool over() const { return over_; }
    // The worker has ended.
    bool ended() const;

    static constexpr std::chrono::seconds kCloseGrace{3};

private:
    class Worker;
    struct Shared;
    using Report = std::function<void(SendReport&, SendJob&)>;

    SendJob(std::unique_ptr<Gate> gate, Outgoing outgoing, std::vector<Recipient> recipients,
            std::vector<Part> parts, net::LinkMaker links, net::SerialMaker serials,
            SendLimits limits, SendReport& report);
    void runReports();
    // close() but for the last reports, which stay queued.
    void end(std::chrono::milliseconds grace);

    std::shared_ptr<Shared> shared_;
    SendReport* report_;
    std::unique_ptr<SendJobRelay> relay_;
    std::unique_ptr<Worker> worker_;
    std::chrono::milliseconds stopGrace_;
    bool over_ = false;
    std::thread thread_;
};

}  // namespace gates
