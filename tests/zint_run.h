// Running Debian's zint, the independent encoder that the oracle tests
// hold our symbols to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs zint with `args` (no shell) and returns its standard output, or
// std::nullopt when it cannot be started.
std::optional<std::string> RunZint(const std::vector<std::string>& args);

// Whether zint runs here (scripts/install-deps --test installs it).
bool HaveZint();

// zint's escapes for bytes that are not printable (with --esc): \xNN, and \\.
std::string Escaped(std::string_view data);
