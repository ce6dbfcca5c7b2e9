#pragma once

namespace zest {

/// Has the allocator keep what is freed. Packs and pictures come and go by the megabyte, and getting that
/// memory back from the system a page at a time takes longer than filling it.
void keepFreedMemory();

}  // namespace zest
