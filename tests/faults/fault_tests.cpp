#include <gtest/gtest.h>

#include <cerrno>

#include "faults/fault.h"

namespace {

TEST(Fault, SystemFaultsCarryTheErrnoAndTheSystemsWords) {
  const faults::Fault fault = faults::SystemFault(faults::FaultKind::kOpen, ENOENT);
  EXPECT_EQ(fault.error_number, ENOENT);
  EXPECT_EQ(fault.text, "No such file or directory");
  EXPECT_TRUE(faults::IsSystemFault(fault));
  EXPECT_TRUE(faults::IsSystemFault(faults::SystemFault(faults::FaultKind::kWrite, ENOSPC)));
}

TEST(Fault, ContentFaultsCarryTheReadersWordsAndNoErrno) {
  for (const faults::Fault& fault :
       {faults::ContentFault("it has 24 bits a pixel"), faults::ShortFault("it ends early")}) {
    EXPECT_EQ(fault.error_number, 0);
    EXPECT_FALSE(fault.text.empty());
    EXPECT_FALSE(faults::IsSystemFault(fault));
  }
}

TEST(Fault, AResultIsGoodUntilItHasAFault) {
  faults::Result<int> read{7, std::nullopt};
  EXPECT_TRUE(read.ok());
  const faults::Result<int> failed = faults::ContentFault("no");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.value, 0);
}

}  // namespace
