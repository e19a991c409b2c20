/*
 * Formats a frame's fill as text, followed by each pass's when there are any.
 */
#include "platform/render/DrawStats.h"

#include <cstdio>

namespace nl {

std::string DrawStats::fillText() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.2f", fill);
    std::string out = buf;
    std::string passList;
    for (const PassFill& p : passes) {
        std::snprintf(buf, sizeof buf, "%.2f", p.fill);
        // Names bypass buf, so its size does not limit their length.
        passList += (passList.empty() ? "" : ", ") + p.name + " " + buf;
    }
    return passList.empty() ? out : out + " (" + passList + ")";
}

}  // namespace nl
