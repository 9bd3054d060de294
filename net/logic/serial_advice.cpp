#include "net/logic/serial_advice.h"

#include <cstdio>

#include "common/composed.h"

namespace net {

namespace {

std::string hex4(std::uint16_t value) {
    char text[5];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(value));
    return text;
}

}  // namespace

std::string modemManagerAdvice(const std::string& port, std::uint16_t vendor,
                               std::uint16_t product) {
    if (vendor == 0 && product == 0) {
        return composed::fill(composed::kHeldByModemManager, {port});
    }
    const std::string rule = "ATTRS{idVendor}==\"" + hex4(vendor) + "\", ATTRS{idProduct}==\"" +
                             hex4(product) + "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
    return composed::fill(composed::kHeldByModemManagerRule, {port, rule});
}

std::string permissionAdvice(const std::string& port, const std::string& group) {
    return composed::fill(composed::kPortDenied, {port, group.empty() ? "dialout" : group});
}

}  // namespace net
