// What went wrong when a file was read or written, in the one shape every
// reader and writer gives: the system's refusal with its errno, or the
// reason the bytes are not what the reader takes. How a fault is shown (a
// run-time error, a message box, one line on standard error) is the
// program's to decide.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace faults {

enum class FaultKind : std::uint8_t {
  kOpen,     // the file could not be opened
  kRead,     // it opened, and reading it failed
  kWrite,    // writing, syncing or renaming it failed
  kShort,    // its bytes end before what they must hold
  kContent,  // its bytes are not what the reader takes
  kEncode,   // the bytes to be written could not be made
};

struct Fault {
  FaultKind kind = FaultKind::kContent;
  int error_number = 0;  // the errno of kOpen, kRead and kWrite; 0 for the others
  // Why, in words a person reads after the file's name: the system's own text
  // for its errno ("Permission denied"), or the reader's ("it has 24 bits a
  // pixel").
  std::string text;
};

// A fault the system reported with errno `error_number`.
Fault SystemFault(FaultKind kind, int error_number);
// A fault in what the bytes hold.
Fault ContentFault(std::string text);
Fault ShortFault(std::string text);
Fault EncodeFault(std::string text);

// True for the faults that carry an errno.
bool IsSystemFault(const Fault& fault);

// What a reader gives: its value, or the fault that kept it from one. A
// failed read leaves `value` as its reader says (empty, unless the reader
// tells more). A fault is a failed result as it stands, so a reader returns
// either its value or its fault; ok() is the one question to ask of it.
template <typename T>
struct [[nodiscard]] Result {
  T value{};
  std::optional<Fault> fault;

  Result() = default;
  // Not explicit: a reader returns its value or its fault as its result.
  Result(T made, std::optional<Fault> failed = std::nullopt)
      : value(std::move(made)), fault(std::move(failed)) {}
  Result(Fault failed) : fault(std::move(failed)) {}

  bool ok() const { return !fault.has_value(); }
};

// The fault of a failed result, passed on as the caller's own:
//   if (!front.ok()) return faults::PassOn(std::move(front));
template <typename T>
Fault PassOn(Result<T>&& failed) {
  return std::move(*failed.fault);
}

// The fault's words; empty when there is none.
inline std::string TextOf(const std::optional<Fault>& fault) {
  return fault ? fault->text : std::string();
}

// What a writer gives: nothing when the bytes were written, else the fault.
using WriteFault = std::optional<Fault>;

// Nothing for errno 0, else a write fault with that errno.
WriteFault WriteFaultOf(int error_number);

}  // namespace faults
