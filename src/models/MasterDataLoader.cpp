/*
 * Parses the text and validates it only if parsing found no fault, so the validator is not run on
 * a document that failed to parse. The result carries either the document or the faults, not both.
 */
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

}  // namespace models
