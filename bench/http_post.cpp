// 100 form posts to a loopback capture server, a new connection each: the
// program's HTTP client beside Python's http.client, in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gates/logic/web_form.h"
#include "net/logic/http_exchange.h"
#include "net/logic/http_request.h"
#include "net/tcp_connection.h"
#include "servers/capture_server.h"

namespace {

// Shared by both benchmarks: it is the iteration count of each and the number of posts the Python
// script is told to make, and the two must agree.
constexpr int kPosts = 100;

const net::HttpPost& post(const CaptureServer& server) {
    static const net::HttpPost p{server.address(), "/cgi-bin/sms.pl", {}};
    return p;
}

// The operators' gateway's form body of one 150-character part.
std::string body() {
    const gates::Part part{1, std::string(150, 'a'), {}};
    return "to_addr=" + gates::numberField("0501234567") +
           "&dcs=0&new_body=" + gates::messageField(false, part) + "&len=" + gates::roomLeft(part);
}

void BM_ParlinoPost(benchmark::State& state) {
    CaptureServer server;
    net::HttpClientHeaders headers;
    net::addExtraHeaderLines(headers);
    // Built before the loop, so the timed span covers the exchange alone and not the composing of
    // the request.
    const std::string request = net::requestBytes(headers, post(server), body());
    net::HttpPoster client([] { return std::make_shared<net::TcpConnection>(); }, {});
    // In microseconds, so 1000 seconds: high enough for the first real post to replace it.
    double fastest = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (client.post({"127.0.0.1", server.port()}, request) !=
            net::HttpExchange::Outcome::Delivered) {
            // The library wants the loop left once an error is reported, hence the break.
            state.SkipWithError("post failed");
            break;
        }
        std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
    }
    // On a loaded machine the fastest post shows the cost without waiting for a core.
    state.counters["fastest_us"] = fastest;
}
BENCHMARK(BM_ParlinoPost)->Iterations(kPosts)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The same posts by http.client, timed one by one inside Python.
const char* kPython = R"(
import http.client, sys, time
port, count, body = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3].encode()
headers = {"Accept": "*/*", "Content-Type": "application/x-www-form-urlencoded",
           "User-Agent": " Mozilla/4.0", "Pragma": "no-cache"}
for _ in range(count):
    start = time.perf_counter()
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    c.request("POST", "/cgi-bin/sms.pl", body, headers)
    r = c.getresponse()
    r.read()
    c.close()
    if r.status >= 400:
        sys.exit(1)
    print(time.perf_counter() - start)
)";

void BM_PythonHttpClientPost(benchmark::State& state) {
    CaptureServer server;
    // The shell receives the script and the body in single quotes, so neither may contain one; the
    // Python source has to keep to double quotes.
    std::string command = "python3 -c '" + std::string(kPython) + "' " +
                          std::to_string(server.port()) + " " + std::to_string(kPosts) + " '" +
                          body() + "'";
    // If popen fails the pointer is null, pclose is not called and the loop below reads nothing,
    // which the count check then reports.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<double> seconds;
    char line[64];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        seconds.push_back(std::stod(line));
    }
    // The script exits at the first status of 400 or above, leaving fewer lines than posts. An
    // exact count also keeps seconds[i++] in range below, as the loop runs kPosts times.
    if (seconds.size() != kPosts) {
        state.SkipWithError("python3 did not make its posts");
        return;
    }
    std::size_t i = 0;
    // The posts are already done; the loop only hands over their times, so starting the
    // interpreter is not counted.
    for (auto _ : state) {
        state.SetIterationTime(seconds[i++]);
    }
    // Seconds to microseconds, to match the other benchmark's counter: 0.00025 becomes 250.
    state.counters["fastest_us"] = *std::min_element(seconds.begin(), seconds.end()) * 1e6;
}
// UseManualTime makes the library take the times given to SetIterationTime. Each repetition calls
// the function anew, with its own server and Python process.
BENCHMARK(BM_PythonHttpClientPost)
    ->Iterations(kPosts)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
