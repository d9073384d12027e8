#pragma once
// A server that the tests of one suite share: started before the suite's first
// test and ended after its last, with the requests it logged counted from the
// start of each test.  `Server` is any class with a default constructor and a
// `requests()` that gives the logged lines (the download servers' `Http`).

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace test_support {

template <class Server>
class SharedServerTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { instance() = std::make_unique<Server>(); }
  static void TearDownTestSuite() { instance().reset(); }

 protected:
  void SetUp() override { mark_ = server().requests().size(); }
  static Server& server() { return *instance(); }
  // The requests the server logged since the test began.
  size_t requests() const { return server().requests().size() - mark_; }

 private:
  static std::unique_ptr<Server>& instance() {
    static std::unique_ptr<Server> running;
    return running;
  }
  size_t mark_ = 0;
};

}  // namespace test_support
