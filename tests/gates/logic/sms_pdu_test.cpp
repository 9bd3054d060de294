#include "gates/logic/sms_pdu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "support/temp_folder.h"

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Gammu's decoder, as Debian ships it, on every PDU at once: one JSON line each.
std::vector<nlohmann::json> decodedByGammu(const std::vector<std::string>& pdus) {
    TempFolder folder;
    const auto file = folder.path() / "pdus";
    const auto program = folder.path() / "decode.py";
    {
        std::ofstream out(file);
        for (const auto& pdu : pdus) {
            out << pdu << '\n';
        }
    }
    // Gammu pads a 7-bit text with whatever lies behind it, now and then half
    // a UTF-16 pair, which no JSON reader takes: such a unit becomes U+FFFD.
    const std::string script =
        "import gammu, json, sys\n"
        "for line in open(sys.argv[1]):\n"
        "    d = gammu.DecodePDU(bytes.fromhex(line.strip()), SMSC=True)\n"
        "    text = d['Text'].encode('utf-16-le', 'surrogatepass').decode('utf-16-le', 'replace')\n"
        "    print(json.dumps({'number': d['Number'], 'text': text, 'type': d['Type'],\n"
        "        'centre': d['SMSC']['Number'], 'validity': d['SMSC']['Validity'],\n"
        "        'coding': d['Coding'], 'udh': d['UDH']['Type'], 'id': d['UDH']['ID8bit'],\n"
        "        'part': d['UDH']['PartNumber'], 'parts': d['UDH']['AllParts'],\n"
        "        'reference': d['MessageReference'], 'status': d['DeliveryStatus'],\n"
        "        'length': d['Length']}))\n";
    std::ofstream(program) << script;
    const std::string command = "/usr/bin/python3 " + program.string() + " " + file.string();
    std::vector<nlohmann::json> decoded;
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe) {
        return decoded;
    }
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (line.ends_with('\n')) {
            decoded.push_back(nlohmann::json::parse(line));
            line.clear();
        }
    }
    EXPECT_EQ(::pclose(pipe), 0);
    return decoded;
}

int octetAt(const std::string& hex, std::size_t index) {
    return std::stoi(hex.substr(index * 2, 2), nullptr, 16);
}

struct Case {
    const char* name;
    std::string number;
    std::string centre;
    std::string text;  // UTF-8
    bool statusReport;
    std::vector<std::string> parts;  // as a phone shows each
    const char* coding;
    std::uint8_t validity = gates::pdu::kOneDay;
    const char* validityShown = "1440M";
};

TEST(SmsPdu, EveryPduDecodedByGammuToWhatWasSent) {
    const std::string ext = "^{}\\[~]|€";
    const std::string cyrillic = "Привет, мир! Проверка связи через модем.";
    const std::string emoji = "😀";
    const std::vector<Case> cases = {
        {"7-bit, international",
         "+380501234567",
         "",
         "Hello, world @ 12:00",
         false,
         {"Hello, world @ 12:00"},
         "Default_No_Compression"},
        {"7-bit, national, report asked",
         "0501234567",
         "",
         "Test",
         true,
         {"Test"},
         "Default_No_Compression"},
        {"odd number of digits and the set centre",
         "+79161234567",
         "+79168999100",
         "ok",
         false,
         {"ok"},
         "Default_No_Compression"},
        {"national centre, an hour's validity",
         "12345",
         "0501112233",
         "short",
         false,
         {"short"},
         "Default_No_Compression",
         0x0B,
         "60M"},
        {"extension characters",
         "+380501234567",
         "",
         "Price " + ext + " 5€",
         true,
         {"Price " + ext + " 5€"},
         "Default_No_Compression"},
        {"the whole default set",
         "+44700900123",
         "",
         "@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./09:;<=>?¡AZÄÖÑÜ§¿azäöñüà",
         false,
         {"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./09:;<=>?¡AZÄÖÑÜ§¿azäöñüà"},
         "Default_No_Compression"},
        {"160 septets fill one",
         "+380501234567",
         "",
         repeated("x", 160),
         false,
         {repeated("x", 160)},
         "Default_No_Compression"},
        {"UCS-2", "+380501234567", "", cyrillic, false, {cyrillic}, "Unicode_No_Compression"},
        {"UCS-2 beyond the plane",
         "+380501234567",
         "",
         "Смайл " + emoji,
         true,
         {"Смайл " + emoji},
         "Unicode_No_Compression"},
        // Fill bits after the header: the text stays readable only where they are right.
        {"concatenated 7-bit",
         "+380501234567",
         "+380672021111",
         repeated("abcdefghij", 20) + "end",
         true,
         {repeated("abcdefghij", 15) + "abc", "defghij" + repeated("abcdefghij", 4) + "end"},
         "Default_No_Compression"},
        {"concatenated 7-bit, an extension pair moved whole",
         "0501234567",
         "",
         repeated("a", 152) + "[" + repeated("b", 10),
         false,
         {repeated("a", 152), "[" + repeated("b", 10)},
         "Default_No_Compression"},
        {"concatenated UCS-2",
         "+380501234567",
         "",
         repeated("Ж", 134) + "ы",
         false,
         {repeated("Ж", 67), repeated("Ж", 67), "ы"},
         "Unicode_No_Compression"},
        {"concatenated UCS-2, a pair never split",
         "+380501234567",
         "",
         repeated("ж", 66) + emoji + "xyz",
         false,
         {repeated("ж", 66), emoji + "xyz"},
         "Unicode_No_Compression"},
    };
    constexpr std::uint8_t kReference = 0x5A;
    std::vector<std::string> pdus;
    std::vector<std::pair<std::size_t, std::size_t>> owners;  // case, part
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const gates::SmsCut cut = gates::cutIntoSms(utf8::toUtf16(cases[c].text));
        ASSERT_EQ(cut.parts.size(), cases[c].parts.size()) << cases[c].name;
        const gates::pdu::Submit message{cases[c].number, cases[c].centre, cases[c].statusReport,
                                         cases[c].validity};
        for (std::size_t p = 0; p < cut.parts.size(); ++p) {
            const auto encoded = gates::pdu::submit(message, cut, p, kReference);
            const std::size_t centreOctets = 1 + octetAt(encoded.hex, 0);
            EXPECT_EQ(encoded.length * 2 + centreOctets * 2, encoded.hex.size()) << cases[c].name;
            // The status report request: TP-SRR in the first octet after the centre.
            EXPECT_EQ((octetAt(encoded.hex, centreOctets) & 0x20) != 0, cases[c].statusReport)
                << cases[c].name;
            pdus.push_back(encoded.hex);
            owners.emplace_back(c, p);
        }
    }
    const auto decoded = decodedByGammu(pdus);
    ASSERT_EQ(decoded.size(), pdus.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const Case& c = cases[owners[i].first];
        const std::size_t part = owners[i].second;
        const auto& d = decoded[i];
        SCOPED_TRACE(std::string(c.name) + ", part " + std::to_string(part + 1));
        EXPECT_EQ(d["type"], "Submit");
        EXPECT_EQ(d["number"], c.number);
        EXPECT_EQ(d["centre"], c.centre);
        // The binding hands as many characters as the part has septets, an
        // escape's place at the end filled from its buffer: the text is what
        // comes first, and the length counts its septets.
        const std::u32string expected = utf8::codePoints(c.parts[part]);
        const std::u32string text = utf8::codePoints(d["text"].get<std::string>());
        EXPECT_EQ(text.substr(0, expected.size()), expected);
        if (d["coding"] == "Default_No_Compression") {
            EXPECT_EQ(d["length"], gates::gsmSeptetCodes(utf8::toUtf16(c.parts[part])).size());
        } else {
            EXPECT_EQ(text.size(), expected.size());
        }
        EXPECT_EQ(d["coding"], c.coding);
        EXPECT_EQ(d["validity"], c.validityShown);
        EXPECT_EQ(d["reference"], 0);
        if (c.parts.size() == 1) {
            EXPECT_EQ(d["udh"], "NoUDH");
        } else {
            EXPECT_EQ(d["udh"], "ConcatenatedMessages");
            EXPECT_EQ(d["id"], kReference);
            EXPECT_EQ(d["part"], part + 1);
            EXPECT_EQ(d["parts"], c.parts.size());
        }
    }
}

TEST(SmsPdu, TheLengthAtCmgsIsTold) {
    // 7 octets of the centre's address are not counted.
    const gates::SmsCut cut = gates::cutIntoSms(u"hellohello");
    const auto withCentre = gates::pdu::submit({"+46708251358", "+46708251358", false}, cut, 0, 0);
    EXPECT_EQ(withCentre.hex, "07916407281553F811000B916407281553F80000A70AE8329BFD4697D9EC37");
    EXPECT_EQ(withCentre.length, 23);
    EXPECT_EQ(gates::pdu::submit({"+46708251358", "", false}, cut, 0, 0).length, 23);
}

TEST(SmsPdu, StatusReportsReadAsGammuReadsThem) {
    const std::vector<std::string> reports = {
        // delivered, international recipient, the centre's address first
        "07919730071111F1062A0C91975132547698721030210000217210302100052100",
        // a permanent error, national recipient of odd length, no centre address
        "0006070A8150214365F7721030210000217210302100052141",
        // still trying
        "0006FF0A8150214365F7721030210000217210302100052120",
    };
    const auto decoded = decodedByGammu(reports);
    ASSERT_EQ(decoded.size(), reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(reports[i]);
        const auto report = gates::pdu::statusReport(reports[i]);
        ASSERT_TRUE(report);
        EXPECT_EQ(decoded[i]["type"], "Status_Report");
        EXPECT_EQ(report->reference, decoded[i]["reference"]);
        EXPECT_EQ(report->recipient, decoded[i]["number"]);
        EXPECT_EQ(report->status, decoded[i]["status"]);
    }
    EXPECT_TRUE(gates::pdu::isDelivered(gates::pdu::statusReport(reports[0])->status));
    EXPECT_TRUE(gates::pdu::isUndeliverable(gates::pdu::statusReport(reports[1])->status));
    const int trying = gates::pdu::statusReport(reports[2])->status;
    EXPECT_FALSE(gates::pdu::isDelivered(trying) || gates::pdu::isUndeliverable(trying));
}

TEST(SmsPdu, OtherPdusAreNoStatusReports) {
    const gates::SmsCut cut = gates::cutIntoSms(u"x");
    for (const std::string& hex :
         {gates::pdu::submit({"+123", "", false}, cut, 0, 0).hex, std::string("0006"),
          std::string("06"), std::string("zz"), std::string("00062A0C9197513254")}) {
        EXPECT_FALSE(gates::pdu::statusReport(hex)) << hex;
    }
}

}  // namespace
