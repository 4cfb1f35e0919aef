#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/fake_host.h"

namespace tolvane {

// A program in its start-up state with a scripted host and printer.
class AppTest : public ::testing::Test {
protected:
  FakeHost host;
  FakePrinter printer;
  App app{host, printer};
};

}  // namespace tolvane
