#include "models/MasterDataLoader.h"

#include "models/data/MasterDataParser.h"
#include "models/data/MasterDataValidator.h"

namespace models {

std::string MasterDataReadResult::report() const {
    std::string text;
    for (const auto& fault : faults) text += fault.describe() + "\n";
    return text;
}

MasterDataReadResult MasterDataLoader::read(std::string_view text) {
    data::MasterDataFaults faults;
    auto document = data::MasterDataParser::parse(text, faults);
    if (faults.empty()) data::MasterDataValidator::validate(document, faults);
    MasterDataReadResult result;
    if (faults.empty())
        result.document = std::move(document);
    else
        result.faults = faults.take();
    return result;
}

void MasterDataLoader::commit(data::MasterDataDocument& document, const MasterDataModels& models) {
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

}  // namespace models
