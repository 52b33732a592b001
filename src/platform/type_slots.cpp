/*
 * Hands out consecutive numbers from 0, without repeats across threads.
 */
#include "platform/type_slots.h"

#include <atomic>

namespace platform {

uint32_t TypeSlots::Next() {
  static std::atomic<uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform
