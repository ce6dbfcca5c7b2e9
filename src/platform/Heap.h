#pragma once

namespace zest {

/// Has the allocator give blocks of a megabyte or more straight back to the system when they are freed.
/// Textures come and go by the megabyte with every customer; kept in the heap among the small blocks that
/// live on, they would spread it a little further each time.
void returnLargeBlocks();

}  // namespace zest
