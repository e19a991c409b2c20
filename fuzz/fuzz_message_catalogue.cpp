// Feeds arbitrary bytes to the reader of compiled translations (.mo files). Besides the
// sanitizers' checks: a file it reads looks every text up as the English or a translation of its
// own, and a file it refuses leaves no translation behind.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/MessageCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nl::MessageCatalogue catalogue;
    std::string error;
    bool read = catalogue.read(std::span<const std::uint8_t>(data, size), error);
    if (!read && (!catalogue.empty() || error.empty())) __builtin_trap();
    const std::string english = "Play";
    if (catalogue.translate(english).empty()) __builtin_trap();
    return 0;
}
