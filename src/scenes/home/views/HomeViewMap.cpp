/*
 * Ties the home scene's view types to their mediators in the framework's map, and takes the same
 * ties out again. Both functions work on the map the caller passes in and keep no state of their
 * own. The view types arrive through the mediator headers, as HomeMediator.h brings in HomeView.h.
 */
#include "scenes/home/views/HomeViewMap.h"

#include "framework/MediatorMap.h"
#include "scenes/home/views/CageMediator.h"
#include "scenes/home/views/DamageMediator.h"
#include "scenes/home/views/EnemyWaitingMediator.h"
#include "scenes/home/views/FeverButtonMediator.h"
#include "scenes/home/views/FieldMediator.h"
#include "scenes/home/views/FieldNameMediator.h"
#include "scenes/home/views/FirstCatchMediator.h"
#include "scenes/home/views/HomeMediator.h"
#include "scenes/home/views/MenuMediator.h"
#include "scenes/home/views/MessageMediator.h"

namespace scenes::home::views {

void mapHomeViews(framework::MediatorMap& mediators) {
    mediators.mapView<HomeView, HomeMediator>();
    mediators.mapView<FieldView, FieldMediator>();
    mediators.mapView<MenuView, MenuMediator>();
    mediators.mapView<CageView, CageMediator>();
    mediators.mapView<DamageView, DamageMediator>();
    mediators.mapView<MessageView, MessageMediator>();
    mediators.mapView<FieldNameView, FieldNameMediator>();
    mediators.mapView<FeverButtonView, FeverButtonMediator>();
    mediators.mapView<FirstCatchView, FirstCatchMediator>();
    mediators.mapView<EnemyWaitingView, EnemyWaitingMediator>();
}

// Mirrors mapHomeViews by view type alone, with no mediator named. A pair added there needs its
// line here too, or its mapping stays in the map after this call.
void unmapHomeViews(framework::MediatorMap& mediators) {
    mediators.unmapView<HomeView>();
    mediators.unmapView<FieldView>();
    mediators.unmapView<MenuView>();
    mediators.unmapView<CageView>();
    mediators.unmapView<DamageView>();
    mediators.unmapView<MessageView>();
    mediators.unmapView<FieldNameView>();
    mediators.unmapView<FeverButtonView>();
    mediators.unmapView<FirstCatchView>();
    mediators.unmapView<EnemyWaitingView>();
}

}  // namespace scenes::home::views
