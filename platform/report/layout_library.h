#pragma once

// Built-in layouts by name ("PIT37", "PRZEL_PODATEK_1"): the Qt resource
// "VXT_<name>" unless a provider registered by the program knows the name
// first.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace davevo::report {

using LayoutProvider = std::function<std::optional<QByteArray>(const QString& name)>;

// Providers are asked in the order they were added.
void addLayoutProvider(LayoutProvider provider);

// The layout text, or nothing when no provider and no resource has it.
std::optional<QByteArray> builtInLayout(const QString& name);

} // namespace davevo::report
