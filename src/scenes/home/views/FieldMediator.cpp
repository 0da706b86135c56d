#include "scenes/home/views/FieldMediator.h"

#include "models/data/FieldData.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::home::views {

using events::DamageEvent;
using events::FieldEvent;

void FieldMediator::onRegister() {
    if (const auto* field = inject<models::HomeModel>().field()) view().setupField(*field);
    addContextListener<DamageEvent>(DamageEvent::ENEMY, [this](const DamageEvent& event) {
        view().createDamage(event.id(), event.value(), event.isCritical());
    });
    addContextListener(FieldEvent::SHAKE, [this](const framework::Event&) { shake(); });
    addContextListener(FieldEvent::ZOOM, [this](const framework::Event&) {
        _zoom = platform::TweenHandle(inject<platform::Juggler>().add(view().zoomField()));
    });
    addContextListener(events::FieldNameEvent::SHOW, [this](const framework::Event&) { showFieldName(); });
}

void FieldMediator::onRemove() {
    _shakes.clear();
    _zoom.kill();
    view().dispose();
}

void FieldMediator::showFieldName() {
    const auto* field = inject<models::HomeModel>().field();
    if (!field || field->name == _currentFieldName) return;
    _currentFieldName = field->name;
    view().showFieldName(*field);
}

void FieldMediator::shake() {
    std::erase_if(_shakes, [](const platform::Timer& timer) { return !timer.active(); });
    _shakes.push_back(view().shakeField(inject<platform::TimerScheduler>(), _shakeRandom));
}

}  // namespace scenes::home::views
