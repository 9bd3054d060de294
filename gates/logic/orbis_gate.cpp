#include "gates/logic/web_form.h"
#include "gates/logic/web_gate.h"
#include "gates/logic/web_gates.h"

namespace gates {

namespace {

class OrbisGate final : public WebGate {
public:
    using WebGate::WebGate;

private:
    // Its form keeps 32 for itself, and numbering puts the label in front of every part.
    int reserve(const Outgoing&) const override { return 32 + (numbered() ? 4 : 0); }
    const char* path() const override { return "/cgi-bin/sms/sms.pl"; }
    std::string formBody(const Outgoing& o, const Part& part) const override {
        return "num=" + numberField(o.number) + "&kolvo=" + roomLeft(part) +
               "&mes=" + messageField(numbered(), part);
    }
};

}  // namespace

std::unique_ptr<Gate> makeOrbisGate(const Settings& settings, const std::string& host) {
    return std::make_unique<OrbisGate>(webAccessOf(settings, host));
}

}  // namespace gates
