#pragma once

#include "core/BaseModel.h"
#include "models/data/SettingData.h"

namespace models {

// The tuning values of the master data's `setting` object that the rules read.
class SettingDataModel : public core::BaseModel {
  public:
    void setData(const data::SettingData& data) { _data = data; }

    // Seconds after which an emptied home enemy slot is filled again.
    double intervalNormal() const { return _data.repop; }
    // Share of the monster force total added to the hero's attack.
    double ratioMonster() const { return _data.ratioMonster; }

  private:
    data::SettingData _data;
};

}  // namespace models
