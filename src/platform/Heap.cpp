#include "platform/Heap.h"

#include <malloc.h>

namespace zest {

void returnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // which also stops glibc from raising it as large blocks are freed
#endif
}

}  // namespace zest
