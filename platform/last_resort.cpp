#include "platform/last_resort.h"

#include <cstddef>
#include <memory>
#include <new>

#include "faults/error_numbers.h"

namespace pc {

namespace {

// Enough for the font (at most 32,984 bytes), its names and the file calls.
constexpr std::size_t kReserveBytes = std::size_t{1} << 20;

struct Kept {
  LastResortSave save = nullptr;
  bool ran = false;
  std::unique_ptr<char[]> reserve;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

}  // namespace

void KeepLastResortSave(LastResortSave save) {
  Kept& kept = TheKept();
  kept.save = save;
  if (save != nullptr && !kept.reserve) kept.reserve.reset(new (std::nothrow) char[kReserveBytes]);
}

bool LastResortSaveKept() {
  return TheKept().save != nullptr;
}

void RunLastResortSave() {
  Kept& kept = TheKept();
  if (kept.ran || kept.save == nullptr) return;
  kept.ran = true;
  kept.reserve.reset();
  try {
    kept.save();
  } catch (const std::bad_alloc&) {
    // Nothing more can be done; the caller's report follows.
  }
}

void ForgetLastResortSave() {
  Kept& kept = TheKept();
  kept.save = nullptr;
  kept.ran = false;
}

void HeapExhausted() {
  RunLastResortSave();
  RunTimeError(faults::kErrorOutOfMemory, "allocate", "heap");
}

}  // namespace pc
