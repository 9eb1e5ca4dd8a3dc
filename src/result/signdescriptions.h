#pragma once

// The fixed personality text of each sign, looked up by its exact name.

#include <QString>
#include <optional>

// Exact, case-sensitive match on the twelve sign names; nothing otherwise.
std::optional<QString> signDescriptionFor(const QString &sign);

// What a freshly loaded result window shows before any description is set:
// the Pisces text.
QString initialSignDescription();
