// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/record_format.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads numbers and texts in an order chosen by the input's first byte, until the reader fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned pattern = data[0];
    quintavo::RecordReader in(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    for (unsigned field = 0; field < 4096 && !in.failed(); ++field) {
        if ((pattern >> (field % 8)) & 1) {
            std::optional<std::string> text;
            in.readText(text);
        } else {
            std::optional<double> number;
            in.readNumber(number);
        }
    }
    return 0;
}
