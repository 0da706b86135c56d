#include "scenes/home/models/BootyModel.h"

#include "Logger.h"
#include "platform/time/Random.h"

namespace scenes::home::models {

void BootyModel::reset() {
    _counter = 0;
    // The list points at bags the pool owns, so it is emptied before the old pool is replaced.
    _objects.clear();
    _pool = std::make_unique<pool::BootyPool>(POOL_SIZE, inject<platform::RandomSource>());
}

void BootyModel::update() {
    const auto& list = _objects.list();
    // Walked from the back, so taking out a bag does not shift those still to be visited.
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        data::Booty* booty = list[static_cast<std::size_t>(i)];
        booty->update();
        if (booty->isAlive()) continue;
        _objects.removeAt(static_cast<std::size_t>(i));
        _pool->dispose(booty);
    }
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

data::Booty* BootyModel::createBooty(const std::string& type, const platform::Point& position) {
    // Before the first reset() there is no pool, which is answered like a full one: a warning and
    // a null result.
    data::Booty* booty = _pool ? _pool->getNewBooty() : nullptr;
    if (!booty) {
        Logger::warning("home: every gold bag is in use; no bag made");
        return nullptr;
    }
    // The number is used up only once a bag is at hand.
    booty->initialize(++_counter, type, position);
    _objects.add(booty);
    return booty;
}

}  // namespace scenes::home::models
