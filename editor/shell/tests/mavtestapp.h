#pragma once
// One editor application for a whole test executable: made before the first test, ended after
// the last. A test file registers it once:
//   testing::Environment* const mavApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
#include "editor/shell/app/mavstartup.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvp {

class MavTestApp : public testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kvpeditorshell_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<TMavApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<TMavApplication> m_app;
};

} // namespace kvp
