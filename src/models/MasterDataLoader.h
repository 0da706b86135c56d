#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/MasterDataModels.h"
#include "models/data/MasterDataDocument.h"
#include "models/data/MasterDataFault.h"

namespace models {

// A read document: the staged tables when the whole document is valid, else every fault found.
struct MasterDataReadResult {
    std::optional<data::MasterDataDocument> document;
    std::vector<data::MasterDataFault> faults;

    bool ok() const { return document.has_value(); }
    // One fault per line, for the log.
    std::string report() const;
};

// Reads the master-data document in two steps, so that a faulty document never leaves half-filled
// tables: `read` parses and validates everything into staging records; `commit` then hands a valid
// document's tables to the models in reading order. The achievement rows stay in the document for
// the achievement model, which is filled last.
class MasterDataLoader {
  public:
    static MasterDataReadResult read(std::string_view text);
    // Defined here, so that reading alone (the asset build's data check) links without the models.
    static void commit(data::MasterDataDocument& document, const MasterDataModels& models) {
        models.setting.setData(document.setting);
        models.monster.setDataList(std::move(document.monster));
        models.monsterComment.setDataList(std::move(document.monsterComment));
        models.player.setDataList(std::move(document.player));
        models.playerMessage.setDataList(std::move(document.playerMessage));
        models.field.setDataList(std::move(document.field));
        models.area.setDataList(std::move(document.area));
        models.areaMonster.setDataList(std::move(document.areaMonster));
        models.story.setDataList(std::move(document.story));
        models.tutorial.setDataList(std::move(document.tutorial));
    }
};

}  // namespace models
