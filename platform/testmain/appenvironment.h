#pragma once
// One Qt application for a whole test executable: made before its first test, ended after
// its last. App is QGuiApplication (fonts, pictures), QApplication (windows) or a program's
// own application class. A test file registers it once:
//   testing::Environment* const app = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);
#include <gtest/gtest.h>

#include <memory>

namespace kvp {

template <class App>
class AppEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kvp_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<App>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

  private:
    std::unique_ptr<App> m_app;
};

} // namespace kvp
