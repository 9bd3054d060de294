/*
 * Builds the list of known providers from description files on disk and shares it between threads.
 * loadProviders gathers paths by file stem, parses each file and either keeps the description or
 * adds the reason to one problem message, so a bad file does not stop the others. useProviders
 * then puts the finished catalogue behind a mutex, and usedProviders hands out shared ownership of
 * it.
 */
#include "gates/logic/provider_catalogue.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "common/composed.h"
#include "common/file_io.h"
#include "common/utf8.h"

namespace gates {

namespace {

// A description is a few hundred bytes; a larger file is no description.
constexpr std::uintmax_t kMostDescriptionBytes = 64 * 1024;

std::mutex shelfMutex;
std::shared_ptr<const ProviderCatalogue> shelf;

// The description files of a folder by name, a missing folder none.
std::map<std::string, std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::filesystem::path> files;
    // The calls that take an error code do not throw: a folder that cannot be opened yields no
    // files, and a failed step ends the listing with the files found so far.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& path = it->path();
        if (path.extension() == ".json" && !path.stem().empty()) {
            files[path.stem().string()] = path;
        }
    }
    return files;
}

}  // namespace

// The pointer leads into providers, so it is valid only while this catalogue lives and the list is
// unchanged.
const ProviderDescription* ProviderCatalogue::find(std::string_view name) const {
    const auto found = std::find_if(providers.begin(), providers.end(),
                                    [&](const auto& each) { return each.name == name; });
    return found == providers.end() ? nullptr : &*found;
}

ProviderCatalogue loadProviders(const std::filesystem::path& shippedData,
                                const std::filesystem::path& userData) {
    auto files = filesIn(shippedData / "providers");
    if (userData != shippedData) {
        for (auto& [name, path] : filesIn(userData / "providers")) {
            // The path is replaced before any file is read, so a user's file that cannot be used
            // hides the shipped one of that name as well.
            files[name] = std::move(path);
        }
    }
    ProviderCatalogue catalogue;
    std::string leftOut;
    for (const auto& [name, path] : files) {
        std::string why;
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(path, sizeError);
        std::optional<std::string> text;
        if (!sizeError && size > kMostDescriptionBytes) {
            why = PARLINO_TR_NOOP("Messages", "файл слишком велик");
        } else if (!(text = fileio::readFile(path, &why))) {
            // why holds the system's words.
        } else if (auto read = parseProvider(name, *text);
                   std::holds_alternative<ProviderDescription>(read)) {
            catalogue.providers.push_back(std::move(std::get<ProviderDescription>(read)));
            continue;
        } else {
            why = std::get<std::string>(read);
        }
        leftOut += (leftOut.empty() ? "" : "\n") +
                   composed::fill(composed::kDetail, {utf8::printablePrefix(path.string()), why});
    }
    if (!leftOut.empty()) {
        catalogue.problem = composed::fill(composed::kProvidersLeftOut, {leftOut});
    }
    return catalogue;
}

void useProviders(std::shared_ptr<const ProviderCatalogue> catalogue) {
    std::lock_guard lock(shelfMutex);
    shelf = std::move(catalogue);
}

std::shared_ptr<const ProviderCatalogue> usedProviders() {
    std::lock_guard lock(shelfMutex);
    // Never null: until useProviders has set a catalogue, callers receive an empty one.
    return shelf ? shelf : std::make_shared<const ProviderCatalogue>();
}

}  // namespace gates
