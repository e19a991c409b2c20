/*
 * Takes the second number of /proc/self/statm, a page count: 500 pages of 4096 bytes give 2000
 * KiB.
 */
#include "platform/app/ResidentMemory.h"

#include <unistd.h>
#include <fstream>

namespace nl {

long ResidentMemory::kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace nl
