#pragma once

#include "platform/log/Log.h"
#include "platform/store/LocalStore.h"

namespace platform {

// A store that keeps what it "writes" in memory: for tests, and for names that may not touch the disk.
class MemoryLocalStore final : public LocalStore {
  public:
    using LocalStore::LocalStore;

    bool flush() override {
        _saved = _data;
        ++_flushCount;
        return true;
    }
    void clear() override {
        _data = nlohmann::json::object();
        _saved = nlohmann::json::object();
    }
    void setAside(const std::string& reason) override {
        log(LogLevel::Warning, "local store " + name() + ": saved data " + reason + ", starting empty");
        _data = nlohmann::json::object();
    }

    // The data as of the last flush: what a file would hold.
    const nlohmann::json& saved() const { return _saved; }
    int flushCount() const { return _flushCount; }

  private:
    nlohmann::json _saved = nlohmann::json::object();
    int _flushCount = 0;
};

}  // namespace platform
