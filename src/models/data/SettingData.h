#pragma once

namespace models::data {

// The tuning values of the `setting` object that rules read.
struct SettingData {
    double repop = 0;         // seconds before an emptied enemy slot is filled again
    double ratioMonster = 0;  // share of the monster force total added to the hero's force
};

}  // namespace models::data
