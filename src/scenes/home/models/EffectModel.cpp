/*
 * Owns the effects on the field: createEffect() builds one through the factory and adopts it, and
 * update() steps them, drops the finished ones and then sends the batch notices.
 */
#include "scenes/home/models/EffectModel.h"

#include "scenes/home/models/factory/EffectFactory.h"

namespace scenes::home::models {

void EffectModel::reset() {
    _counter = 0;
    _objects.clear();
}

void EffectModel::update() {
    const auto& list = _objects.list();
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        data::Effect* effect = list[static_cast<std::size_t>(i)];
        effect->update();
        if (!effect->isAlive()) _objects.removeAt(static_cast<std::size_t>(i));
    }
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

data::Effect* EffectModel::createEffect(const data::EffectType& type, const platform::Point& position,
                                        const platform::Point& scale) {
    auto effect = factory::EffectFactory::create(type);
    // A type the factory does not make leaves both the counter and the list as they were.
    if (!effect) return nullptr;
    effect->initialize(++_counter, position, scale);
    return _objects.adopt(std::move(effect));
}

}  // namespace scenes::home::models
