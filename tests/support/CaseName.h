#pragma once
#include <ostream>

// A table of parameterised cases prints each case as one member of its struct (its name), so that
// test lists and ctest read "Suite.Test/name" rather than the case's bytes. Put it after the
// struct, in its namespace.
#define NL_CASE_PRINTS_AS(Case, member)                                     \
    [[maybe_unused]] inline void PrintTo(const Case& c, std::ostream* os) { \
        *os << c.member;                                                    \
    }
#define NL_CASE_PRINTS_ITS_NAME(Case) NL_CASE_PRINTS_AS(Case, name)
