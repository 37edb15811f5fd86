// Counts every operator new of the test program it is linked into, so a test can hold that
// a hot path allocates nothing: read the count before and after the frames it checks.
#pragma once

namespace tess {
long allocationCount();
}
