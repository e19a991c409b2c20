#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nl {

// An event with ordered subscribers. Firing calls every subscriber present when it fired, once, in
// subscription order, even one that an earlier subscriber removed during the call (the list is
// taken when the event fires); subscribers added during the call wait for the next firing.
template <typename... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    using Token = unsigned;

    // `owner` lets a subscriber remove itself without keeping the token.
    Token add(Fn fn, const void* owner = nullptr) {
        auto s = std::make_shared<Sub>(Sub{next_, owner, std::move(fn)});
        subs_.push_back(s);
        return next_++;
    }
    void remove(Token token) {
        removeIf([&](const Sub& s) { return s.token == token; });
    }
    void removeOwner(const void* owner) {
        if (owner) removeIf([&](const Sub& s) { return s.owner == owner; });
    }
    void clear() {
        removeIf([](const Sub&) { return true; });
    }
    std::size_t size() const { return subs_.size(); }

    void fire(Args... args) const {
        auto snapshot = subs_;
        for (auto& s : snapshot)
            s->fn(args...);
    }
    void operator()(Args... args) const { fire(std::forward<Args>(args)...); }

private:
    struct Sub {
        Token token;
        const void* owner;
        Fn fn;
    };
    template <typename P>
    void removeIf(P pred) {
        std::erase_if(subs_, [&](const std::shared_ptr<Sub>& s) { return pred(*s); });
    }
    std::vector<std::shared_ptr<Sub>> subs_;
    Token next_ = 1;
};

}  // namespace nl
