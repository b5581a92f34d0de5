#pragma once
// What a step refuses with: the description of the program's error it throws (a file refused,
// a picture invalid), or nothing when it goes through.

#include "RuntimeError.h"

#include <QString>

#include <functional>
#include <optional>

inline std::optional<QString> refusal(const std::function<void()>& step) {
    try {
        step();
    } catch (const plat::RuntimeError& error) {
        return error.description();
    }
    return std::nullopt;
}
