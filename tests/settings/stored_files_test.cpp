#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/smsmain.h"
#include "common/file_io.h"
#include "gates/logic/gate_table.h"
#include "platform/logic/reg_file_store.h"
#include "platform/logic/regedit_format.h"
#include "support/program_fixture.h"

namespace {

const std::filesystem::path kFolder =
    std::filesystem::path(PARLINO_SOURCE_DIR) / "tests" / "settings" / "data" / "stored";

// The settings files the other tests start the program with (NN.reg), each
// beside what a run that only starts and closes wrote from it
// (NN.written.reg). A password the run could open is sealed anew with a
// random nonce: both sides show it as "opened:" and its text. With
// PARLINO_REWRITE_STORED set, each NN.written.reg is written anew instead
// (tests/settings/rewrite_stored.sh), for a change of the stored values that
// is meant.
std::string comparable(const std::string& written, PasswordProtection& passwords) {
    auto key = regedit::parse(written, RegFileStore::kKeyPath);
    if (!key) {
        return "unparsable: " + written;
    }
    std::vector<std::string> sealed = {"Pass", "SmtpPass"};
    for (const OwnSetting& own : gates::ownSettings(gates::gateTable())) {
        if (own.kind == OwnKind::Sealed) {
            sealed.emplace_back(own.name);
        }
    }
    for (const std::string& name : sealed) {
        auto blob = key->binary(name);
        if (!blob || blob->empty()) {
            continue;
        }
        if (auto plain = passwords.unprotect(*blob)) {
            key->set(name, RegKey::Binary{"opened:" + *plain});
        }
    }
    return regedit::format(*key, RegFileStore::kKeyPath);
}

std::vector<std::filesystem::path> storedFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".reg") && !name.ends_with(".written.reg")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(StoredFiles, EachIsWrittenBackAsBefore) {
    const auto files = storedFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        ProgramFixture fixture;
        fixture.writeSettings(fileio::readFile(file).value());
        fixture.start();
        fixture.program->fmMain()->close();
        const std::string written = fixture.readSettings();
        // Nothing but the sealing of an opened password is left out of the comparison.
        EXPECT_EQ(regedit::format(regedit::parse(written, RegFileStore::kKeyPath).value(),
                                  RegFileStore::kKeyPath),
                  written);
        auto expected = file;
        expected.replace_extension(".written.reg");
        if (std::getenv("PARLINO_REWRITE_STORED")) {
            std::string error;
            EXPECT_TRUE(fileio::writeFileAtomically(expected,
                                                    comparable(written, fixture.passwords), &error))
                << error;
        } else {
            EXPECT_EQ(comparable(written, fixture.passwords), fileio::readFile(expected).value());
        }
        fixture.stop();
    }
}
