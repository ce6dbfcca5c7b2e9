#include "platform/Heap.h"

#include <malloc.h>

namespace zest {

void returnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 8 << 20);  // which also stops glibc from raising it as large blocks are freed
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace zest
