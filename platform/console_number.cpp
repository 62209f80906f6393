#include <charconv>

#include "faults/error_numbers.h"
#include "platform/pc.h"

namespace pc {

ConsoleNumber ConsoleReadNumber() {
  for (;;) {
    const auto line = ConsoleReadLine();
    if (!line) return {.error_number = faults::kErrorReadShort};
    const auto start = line->find_first_not_of(" \t");
    if (start == std::string::npos) continue;  // an empty line: wait for the next
    auto end = line->find_first_of(" \t", start);
    if (end == std::string::npos) end = line->size();
    const char* first = line->data() + start;
    const char* last = line->data() + end;
    if (*first == '+' && last - first > 1) ++first;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || stop != last) return {.error_number = faults::kErrorInvalidNumber};
    return {.value = value};
  }
}

}  // namespace pc
