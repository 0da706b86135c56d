#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace core::texture {

// The callers waiting for one asset's load. A call made while the load is under way joins it: one
// load, and every waiting caller is answered exactly once, by its success or its error callback.
class PendingLoad {
  public:
    // Adds a caller; true when no load was under way, so the caller has to start one with `begin`.
    bool join(std::function<void()> callback, std::function<void()> error);
    // Marks the load started; the token tells its answers apart from those of a load given up.
    std::uint64_t begin();
    bool isCurrent(std::uint64_t token) const { return _loading && token == _generation; }
    bool loading() const { return _loading; }
    // Ends the load and answers every waiting caller.
    void finish(bool succeeded);
    // Gives the load up: the waiting callers are dropped unanswered and its late answers are ignored.
    void cancel();

  private:
    struct Waiter {
        std::function<void()> callback;
        std::function<void()> error;
    };

    bool _loading = false;
    std::uint64_t _generation = 0;
    std::vector<Waiter> _waiters;
};

}  // namespace core::texture
