/*
 * Formats a price: 4.05 becomes "4", as five hundredths are too few for decimals, and 1234567 gets
 * its commas from the right, "1234,567" and then "1,234,567".
 */
#include "services/interfaces/in_app_purchase_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Qelv {

std::string LocalizePriceInfo::GetStringFormat(float number) {
    const float whole = std::trunc(number);
    std::string text = (number - whole) * 100 >= 10 ? fmt::format("{:.2f}", number) : fmt::format("{:.0f}", whole);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    for (size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3; at -= 3) text.insert(at - 3, ",");
    return text;
}

}  // namespace Qelv
