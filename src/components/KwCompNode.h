#pragma once
// A node of the component tree: a component, a sub-group or a radio group.
// Nodes are held through shared pointers; each carries its creation number,
// which orders nodes (and names them in logs) in place of their addresses, so
// that walks, change sets and logs are the same on every run.

#include <cstdint>
#include <memory>
#include <string>

class KwCompNode {
 public:
  KwCompNode();
  KwCompNode(const KwCompNode&) = delete;
  KwCompNode& operator=(const KwCompNode&) = delete;
  virtual ~KwCompNode();

  // The node's one-character mark in component lists.
  virtual char getMark() const = 0;
  // The display text.
  virtual std::string getText() const = 0;
  // The id of the product that owns the node's build.
  virtual std::string getProductId() const = 0;

  uint64_t getSeq() const { return seq; }
  // "#<creation number>", the node's identifier in log lines.
  std::string logId() const;

 private:
  const uint64_t seq;
};

typedef std::shared_ptr<KwCompNode> KwCompNodePtr;

// Orders nodes by creation.
struct KwCompNodeSeqLess {
  bool operator()(const KwCompNode* a, const KwCompNode* b) const { return a->getSeq() < b->getSeq(); }
};
