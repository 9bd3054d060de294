#pragma once

#include <string>
#include <string_view>
#include <vector>

// The SMTP host list, kept sorted without regard to letter case, as the
// Options dialog's host box shows it.
namespace host_list {

void sort(std::vector<std::string>& hosts);
// The list with host at its sorted place, unless a binary search that ignores
// letter case finds it there already.
std::vector<std::string> withHost(std::vector<std::string> sortedHosts, std::string_view host);

}  // namespace host_list
