// A mutator for the program's sequential files (values parted by commas and line ends, texts
// in double quotes), linked into the fuzz targets of those files. One try in four libFuzzer
// mutates the bytes as usual; otherwise one whole value is changed: a number steps past a
// limit, turns to 0, -1 or a type's edge, or a value is emptied, dropped or repeated. A byte
// mutation seldom turns one of a file's many numbers into a neighbour of a limit while the
// rest stays readable; this does it on most tries.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

struct Span {
    std::size_t from;
    std::size_t to;  // one past the value's last byte
};

bool isSeparator(std::uint8_t c) { return c == ',' || c == '\r' || c == '\n'; }

std::vector<Span> valuesOf(const std::string& text) {
    std::vector<Span> values;
    std::size_t from = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || isSeparator(static_cast<std::uint8_t>(text[at]))) {
            if (at > from) values.push_back({from, at});
            from = at + 1;
        }
    }
    return values;
}

// The value's digits (with a sign), its quotes left out; empty when it is no whole number.
std::string wholeNumber(const std::string& value) {
    std::string inner = value;
    if (inner.size() >= 2 && inner.front() == '"' && inner.back() == '"') inner = inner.substr(1, inner.size() - 2);
    const std::size_t digitsFrom = !inner.empty() && (inner[0] == '-' || inner[0] == '+') ? 1 : 0;
    if (inner.size() == digitsFrom || inner.size() > 12) return {};
    for (std::size_t i = digitsFrom; i < inner.size(); ++i)
        if (inner[i] < '0' || inner[i] > '9') return {};
    return inner;
}

std::string changedNumber(const std::string& number, std::minstd_rand& random) {
    const long long value = std::stoll(number);
    const std::array<long long, 10> choices{value + 1, value - 1, 0, -1, -value, value * 10, 32767, 32768, -32769, 2147483648LL};
    return std::to_string(choices[random() % choices.size()]);
}

std::string changedValue(const std::string& value, std::minstd_rand& random) {
    const std::string number = wholeNumber(value);
    if (!number.empty() && random() % 4 != 0) {
        const std::string changed = changedNumber(number, random);
        return value.front() == '"' ? '"' + changed + '"' : changed;
    }
    const std::array<std::string, 4> texts{"\"\"", "", "\"", std::string(40, 'W')};
    return texts[random() % texts.size()];
}

std::size_t mutateOneValue(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<Span> values = valuesOf(text);
    if (values.empty()) return 0;
    const Span span = values[random() % values.size()];
    const std::string value = text.substr(span.from, span.to - span.from);
    switch (random() % 16) {
        case 0:  // dropped, with the separator after it
            text.erase(span.from, std::min(span.to + 1, text.size()) - span.from);
            break;
        case 1:  // repeated
            text.insert(span.to, "," + value);
            break;
        default:
            text.replace(span.from, span.to - span.from, changedValue(value, random));
    }
    if (text.size() > maxSize) return 0;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t mutated = mutateOneValue(data, size, maxSize, random);
    return mutated > 0 ? mutated : LLVMFuzzerMutate(data, size, maxSize);
}
