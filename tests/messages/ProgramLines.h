#pragma once
// Lines and pages as the program itself draws them in the locale in force,
// for the translation tests of how its texts join: the line of a patch's
// command item and the wizard's welcome page.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/ProgressValueRender.h"
#include "microupdates/MUEntityCmd.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgHello.h"
#include "textui/TextDlgMaker.h"

namespace program_lines {

// The console line a patch of COUNT command items (each running COMMAND)
// draws for the item applied as number N.
inline std::string patchLine(int count, int n, const std::string& command) {
  auto progress = std::make_shared<ProgressCounter>(0);
  auto renderer = PatchingProgressRenderer::create();
  renderer->observe(progress);
  std::vector<std::unique_ptr<MUEntityCmd>> items;
  for (int i = 0; i < count; ++i) {
    items.push_back(std::make_unique<MUEntityCmd>(progress, command));
    items.back()->check();
  }
  for (int i = 0; i + 1 < n; ++i) items[i]->apply();
  Log::inPlaceConsole = false;
  Log::consoleLevel = 0;
  testing::internal::CaptureStderr();
  items[n - 1]->apply();
  std::istringstream drawn(testing::internal::GetCapturedStderr());
  std::string line;
  std::getline(drawn, line);
  return line;
}

// The welcome page as the wizard shows it, up to its prompt.
inline std::string welcomePage() {
  textui_test::Console console("q\n");
  std::unique_ptr<DlgHello> hello(TextDlgMaker().makeHello());
  hello->run();
  return console.output();
}

}  // namespace program_lines
