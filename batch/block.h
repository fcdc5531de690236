// The size in which the batch command reads its input and writes its output.
#pragma once

#include <cstddef>

// A line longer than a block is gathered in a separate buffer; a longer
// output text is written as it goes.
inline constexpr std::size_t kBlockSize = std::size_t{1} << 17;
