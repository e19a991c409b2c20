/*
 * Joins the parts of a field's path with dots, except before a list index, and finds an original's
 * copy by searching the pairs in order, null if there is none.
 */
#include "platform/core/FieldContext.h"

#include <algorithm>

namespace nl {

std::string FieldContext::fieldPath() const {
    std::string out;
    for (auto& p : path_) {
        if (!out.empty() && p.front() != '[') out += '.';
        out += p;
    }
    return out;
}

void CloneMap::add(const EngineObject* from, EngineObject* to) {
    pairs_.emplace_back(from, to);
}

EngineObject* CloneMap::find(const EngineObject* from) const {
    for (auto& [a, b] : pairs_)
        if (a == from) return b;
    return nullptr;
}

}  // namespace nl
