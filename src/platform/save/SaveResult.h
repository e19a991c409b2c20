#pragma once
#include <optional>
#include <string>
#include <utility>

namespace nl {

// A value or the reason there is none. The save layer reports every failure this way and
// never throws to its caller.
template <class T>
class SaveResult {
public:
    static SaveResult success(T value) {
        SaveResult r;
        r.value_.emplace(std::move(value));
        return r;
    }
    static SaveResult failure(std::string message) {
        SaveResult r;
        r.error_ = std::move(message);
        return r;
    }
    // Carries another result's failure over to this type.
    template <class U>
    static SaveResult failure(const SaveResult<U>& other) {
        return failure(other.error());
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const std::string& error() const { return error_; }

private:
    SaveResult() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace nl
