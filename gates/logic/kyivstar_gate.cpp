#include "gates/logic/web_form.h"
#include "gates/logic/web_gate.h"
#include "gates/logic/web_gates.h"

namespace gates {

namespace {

class KyivstarGate final : public WebGate {
public:
    using WebGate::WebGate;

private:
    // Its form fields take ten; Cyrillic text goes in UCS-2, which halves the
    // room; numbering puts the label in front of every part.
    int reserve(const Outgoing& o) const override {
        return 10 + (o.cyrillic ? 80 : 0) + (numbered() ? 4 : 0);
    }
    const char* path() const override { return "/cgi-bin/sms.pl"; }
    std::string formBody(const Outgoing& o, const Part& part) const override {
        return "to_addr=" + numberField(o.number) + "&dcs=" + (o.cyrillic ? "1" : "0") +
               "&new_body=" + messageField(numbered(), part) + "&len=" + roomLeft(part);
    }
};

}  // namespace

std::unique_ptr<Gate> makeKyivstarGate(const Settings& settings, const std::string& host) {
    return std::make_unique<KyivstarGate>(webAccessOf(settings, host));
}

}  // namespace gates
