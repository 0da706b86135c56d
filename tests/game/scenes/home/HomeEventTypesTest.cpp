/*
 * Pins the text of the home scene's event types in one table and compares each constant with its
 * full name.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/CageButtonEvent.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/events/MenuButtonEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"

using namespace scenes::home::events;

// The name is the package path, the class and the constant's word in lower case, joined by dots:
// BossEvent::APPEAR gives scenes.home.events.BossEvent.appear.
TEST(HomeEventTypes, FollowThePackageClassWordRule) {
    // The expected names are written out in full rather than put together from parts, so a slip in
    // the rule itself cannot hide in both sides of the comparison. A constant is covered only once
    // it has a row here, so a new event type needs one added by hand.
    const std::vector<std::pair<framework::EventType, std::string>> table = {
        {HomeEvent::INIT, "scenes.home.events.HomeEvent.init"},
        {HomeEvent::FINALIZE, "scenes.home.events.HomeEvent.finalize"},
        {PlayerAttackEvent::START, "scenes.home.events.PlayerAttackEvent.start"},
        {PlayerAttackEvent::PRETEND, "scenes.home.events.PlayerAttackEvent.pretend"},
        {PlayerAttackEvent::COMPLETE, "scenes.home.events.PlayerAttackEvent.complete"},
        {FeverEvent::START, "scenes.home.events.FeverEvent.start"},
        {FeverEvent::CARNAGE, "scenes.home.events.FeverEvent.carnage"},
        {FeverEvent::COMPLETE, "scenes.home.events.FeverEvent.complete"},
        {BossEvent::APPEAR, "scenes.home.events.BossEvent.appear"},
        {BossEvent::DROP, "scenes.home.events.BossEvent.drop"},
        {BossEvent::READY, "scenes.home.events.BossEvent.ready"},
        {BossEvent::CREATE, "scenes.home.events.BossEvent.create"},
        {DamageEvent::ENEMY, "scenes.home.events.DamageEvent.enemy"},
        {FieldEvent::SHAKE, "scenes.home.events.FieldEvent.shake"},
        {FieldEvent::ZOOM, "scenes.home.events.FieldEvent.zoom"},
        {EnemyWaitingEvent::START, "scenes.home.events.EnemyWaitingEvent.start"},
        {EnemyWaitingEvent::COMPLETE, "scenes.home.events.EnemyWaitingEvent.complete"},
        {MenuButtonEvent::ENABLE, "scenes.home.events.MenuButtonEvent.enable"},
        {MenuButtonEvent::DISABLE, "scenes.home.events.MenuButtonEvent.disable"},
        {FieldNameEvent::SHOW, "scenes.home.events.FieldNameEvent.show"},
        {CageButtonEvent::ENABLE, "scenes.home.events.CageButtonEvent.enable"},
        {CageButtonEvent::DISABLE, "scenes.home.events.CageButtonEvent.disable"},
    };
    // The check is not fatal, so one run reports all the rows that differ.
    for (const auto& [type, text] : table) EXPECT_EQ(type.str(), text);
}
