// How the store says that something failed: one German sentence naming the cause, for the
// program's one error path (the window's error box, the command line's stderr).
#pragma once

#include <QString>

#include <variant>

namespace trevalo {

struct StoreError {
    QString message;
};

// A value, or why there is none.
template <typename T> using StoreResult = std::variant<T, StoreError>;

} // namespace trevalo
