/*
 * Numbers nodes from a process-wide atomic counter, the first getting 1; logId prints that number.
 */
#include "components/KwCompNode.h"

#include <atomic>

namespace {
uint64_t nextSeq() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}
}  // namespace

KwCompNode::KwCompNode() : seq(nextSeq()) {}

KwCompNode::~KwCompNode() = default;

std::string KwCompNode::logId() const { return "#" + std::to_string(seq); }
