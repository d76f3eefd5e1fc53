/*
 * Converts the model to and from JSON through the fields that the header describes with
 * BOOST_DESCRIBE_STRUCT.
 */
#include "sdk/ads/bridge/conversion_model.h"

#include "engine/platform/json_record.h"

namespace Kestrune {

std::optional<ConversionModel> ConversionModel::Parse(const std::string& json) {
    return engine::FromJsonText<ConversionModel>(json);
}

std::string ConversionModel::ToString() const { return engine::ToJson(*this).Dump(4); }

}  // namespace Kestrune
