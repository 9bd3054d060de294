# The two commands of the README. Each installs what is missing, builds into
# build/, then runs the program or the tests.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench deb tsan clean

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/parlino

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# The gates, the sockets and the send job under ThreadSanitizer, in a build
# of their own.
tsan: setup
	cmake -S . -B $(BUILD)-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPARLINO_SANITIZE=thread
	cmake --build $(BUILD)-tsan -j $(JOBS) --target parlino_net_tests
	cd $(BUILD)-tsan && TSAN_OPTIONS="halt_on_error=0 suppressions=$(CURDIR)/tests/tsan.supp" ctest -L net --output-on-failure -j $(JOBS) --timeout 300

# The plain logic's benchmarks, then the whole program against a bare Qt window,
# the senders, and the command beside msmtp and curl.
bench: build
	bash scripts/setup.sh bench
	$(BUILD)/bench/parlino_bench
	$(BUILD)/bench/parlino_journal_window_bench --benchmark_repetitions=21 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true
	$(BUILD)/bench/parlino_recipients_bench
	bash bench/whole_program.sh $(BUILD)
	$(BUILD)/bench/parlino_http_bench --benchmark_report_aggregates_only=true
	bash bench/smtp_send.sh $(BUILD)
	bash bench/command_send.sh $(BUILD)
	bash bench/command_curl.sh $(BUILD)

# The Debian package, parlino_<version>_<arch>.deb in $(BUILD)/, checked by
# lintian: an error or a warning fails the build.
deb: build
	bash scripts/setup.sh deb
	desktop-file-validate resources/org.parlino.Parlino.desktop
	appstreamcli validate --no-net $(BUILD)/org.parlino.Parlino.metainfo.xml
	rm -f $(BUILD)/parlino_*.deb
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error,warning --display-info $(BUILD)/parlino_*.deb

clean:
	rm -rf $(BUILD) $(BUILD)-tsan
