#pragma once

namespace nl {

// The process's resident memory, for soak runs that watch it over an hour.
class ResidentMemory {
public:
    // In KiB; -1 where the system does not tell (only Linux's /proc does here).
    static long kib();
};

}  // namespace nl
