/*
 * Keeps the field's view in step with the home models and turns touches into swipe events. Records
 * come and go through CREATE and REMOVE events, one pair per kind, while their movement is not
 * sent as events: on a game loop update tick() advances the home model and then redraws the
 * records in its movable list. Damage numbers, shakes, zooms and the field name are one-off
 * effects started by their own events. Shakes and zoom run on after the call that starts them, so
 * their handles are kept here and let go before the view is disposed of.
 */
#include "scenes/home/views/FieldMediator.h"

#include "events/GameLoopEvent.h"
#include "models/data/FieldData.h"
#include "platform/display/TouchEvent.h"
#include "platform/time/Juggler.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/events/BootyEvent.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/CageEvent.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/EffectEvent.h"
#include "scenes/home/events/EnemyEvent.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/events/MeatEvent.h"
#include "scenes/home/events/PlayerEvent.h"
#include "scenes/home/events/SwipeEvent.h"
#include "scenes/home/models/BootyModel.h"
#include "scenes/home/models/BossModel.h"
#include "scenes/home/models/EffectModel.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/HomeCageModel.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/models/MeatModel.h"
#include "scenes/home/models/PlayerModel.h"
#include "scenes/home/models/data/Booty.h"
#include "scenes/home/models/data/Boss.h"
#include "scenes/home/models/data/Cage.h"
#include "scenes/home/models/data/Effect.h"
#include "scenes/home/models/data/Enemy.h"
#include "scenes/home/models/data/Meat.h"
#include "scenes/home/models/data/Player.h"

namespace scenes::home::views {

using namespace events;
namespace data = models::data;

// Wires one kind of record to the view. Event is named by the caller, Model and Record follow from
// the member pointers, so a new kind needs one more call in onRegister(), plus a branch in tick()
// if it moves. The lists are read when the event arrives, so the model must have them filled
// before it dispatches.
template <class Event, class Model, class Record>
void FieldMediator::followKind(const std::vector<Record*>& (Model::*created)() const,
                               const std::vector<Record*>& (Model::*removed)() const,
                               void (FieldView::*make)(const Record&), void (FieldView::*drop)(int)) {
    addContextListener(Event::CREATE, [this, created, make](const framework::Event&) {
        for (const Record* record : (inject<Model>().*created)()) (view().*make)(*record);
    });
    addContextListener(Event::REMOVE, [this, removed, drop](const framework::Event&) {
        // The view is told the id alone, which the record must still hold when REMOVE is sent.
        for (const Record* record : (inject<Model>().*removed)()) (view().*drop)(record->id());
    });
}

void FieldMediator::onRegister() {
    // With no field set the view is left without a setup.
    if (const auto* field = inject<models::HomeModel>().field()) view().setupField(*field);
    view().addTouchListener([this](platform::TouchEvent& touch) { onTouch(touch); });

    // For example, PlayerEvent::CREATE calls createPlayer() for each record in createPlayerList(),
    // and REMOVE calls removePlayer() with each id from removePlayerList().
    followKind<PlayerEvent>(&models::PlayerModel::createPlayerList, &models::PlayerModel::removePlayerList,
                            &FieldView::createPlayer, &FieldView::removePlayer);
    followKind<EnemyEvent>(&models::EnemyModel::createEnemyList, &models::EnemyModel::removeEnemyList,
                           &FieldView::createEnemy, &FieldView::removeEnemy);
    followKind<BootyEvent>(&models::BootyModel::createBootyList, &models::BootyModel::removeBootyList,
                           &FieldView::createBooty, &FieldView::removeBooty);
    followKind<MeatEvent>(&models::MeatModel::createMeatList, &models::MeatModel::removeMeatList,
                          &FieldView::createMeat, &FieldView::removeMeat);
    followKind<BossEvent>(&models::BossModel::createBossList, &models::BossModel::removeBossList,
                          &FieldView::createBoss, &FieldView::removeBoss);
    followKind<CageEvent>(&models::HomeCageModel::createCageList, &models::HomeCageModel::removeCageList,
                          &FieldView::createCage, &FieldView::removeCage);
    followKind<EffectEvent>(&models::EffectModel::createEffectList, &models::EffectModel::removeEffectList,
                            &FieldView::createEffect, &FieldView::removeEffect);

    addContextListener<DamageEvent>(DamageEvent::ENEMY, [this](const DamageEvent& event) {
        view().createDamage(event.id(), event.value(), event.isCritical());
    });
    addContextListener(FieldEvent::SHAKE, [this](const framework::Event&) { shake(); });
    addContextListener(FieldEvent::ZOOM, [this](const framework::Event&) {
        // The juggler runs the zoom; the handle is kept so that onRemove() can stop it.
        _zoom = platform::TweenHandle(inject<platform::Juggler>().add(view().zoomField()));
    });
    addContextListener(FieldNameEvent::SHOW, [this](const framework::Event&) { showFieldName(); });
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const framework::Event&) { tick(); });
}

void FieldMediator::onRemove() {
    view().removeTouchListeners();
    _shakes.clear();
    _zoom.kill();
    view().dispose();
}

void FieldMediator::tick() {
    auto& home = inject<models::HomeModel>();
    // Must come first: the list is read after this step, so the view draws this tick's positions
    // and not the last one's.
    home.update();
    FieldView& field = view();
    for (const data::Movable* object : home.getMovableList()) {
        // The list mixes kinds, so the record's type picks the update call; a record of none of
        // these kinds is passed over.
        if (const auto* enemy = dynamic_cast<const data::Enemy*>(object)) {
            field.updateEnemy(*enemy);
        } else if (const auto* booty = dynamic_cast<const data::Booty*>(object)) {
            field.updateBooty(*booty);
        } else if (const auto* effect = dynamic_cast<const data::Effect*>(object)) {
            field.updateEffect(*effect);
        } else if (const auto* player = dynamic_cast<const data::Player*>(object)) {
            field.updatePlayer(*player);
        } else if (const auto* cage = dynamic_cast<const data::Cage*>(object)) {
            field.updateCage(*cage);
        } else if (const auto* meat = dynamic_cast<const data::Meat*>(object)) {
            field.updateMeat(*meat);
        } else if (const auto* boss = dynamic_cast<const data::Boss*>(object)) {
            field.updateBoss(*boss);
        }
    }
}

void FieldMediator::onTouch(platform::TouchEvent& touch) {
    const platform::Touch* first = touch.getTouch(view());
    // No touch on the field in this event, so there is nothing to send.
    if (!first) return;
    // The point in the design space of the home screen, so that the shake's offset does not move it.
    const platform::Point finger = first->getLocation(view().parent());
    switch (first->phase()) {
        case platform::TouchPhase::Began:
            dispatch(SwipeEvent(SwipeEvent::START, finger));
            break;
        case platform::TouchPhase::Moved:
            dispatch(SwipeEvent(SwipeEvent::UPDATE, finger));
            break;
        case platform::TouchPhase::Ended:
            dispatch(SwipeEvent(SwipeEvent::COMPLETE, finger));
            break;
        // A phase other than these three sends no swipe.
        default:
            break;
    }
}

void FieldMediator::showFieldName() {
    const auto* field = inject<models::HomeModel>().field();
    // Only a change of name is announced: events for fields A, A, B, A show A, B, A.
    if (!field || field->name == _currentFieldName) return;
    _currentFieldName = field->name;
    view().showFieldName(*field);
}

void FieldMediator::shake() {
    // Finished timers are dropped here, so the list holds only the running shakes and the new one.
    // A shake still running is kept, and the two overlap.
    std::erase_if(_shakes, [](const platform::Timer& timer) { return !timer.active(); });
    _shakes.push_back(
        view().shakeField(inject<platform::TimerScheduler>(), inject<platform::CosmeticRandom>()));
}

}  // namespace scenes::home::views
