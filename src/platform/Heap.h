#pragma once

namespace zest {

/// Has the allocator give the largest blocks, such as a backdrop's texture, straight back to the system when
/// they are freed, and keep the rest for use again. Kept among the small blocks that live on, the largest
/// would spread the heap a little further with every customer; handing back smaller ones as well costs more
/// in fresh pages than it saves.
void returnLargeBlocks();

/// Gives back to the system every free page of the heap. It takes some milliseconds, and the pages are fresh
/// when they are used again, so it is done when a scene has gone.
void returnFreePages();

}  // namespace zest
