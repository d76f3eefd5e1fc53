#pragma once

// The native ad plugin's conversion model, as it describes it in JSON.

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

struct ConversionLevel {
    std::string keyword;
    std::string link;
};
BOOST_DESCRIBE_STRUCT(ConversionLevel, (), (keyword, link))

struct ConversionModel {
    std::string name;
    std::string keyword;
    std::string ad_type;
    std::vector<ConversionLevel> levels;

    // Nothing for text that is not a JSON object.
    static std::optional<ConversionModel> Parse(const std::string& json);
    // Indented JSON.
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(ConversionModel, (), (name, keyword, ad_type, levels))

}  // namespace Kestrune
