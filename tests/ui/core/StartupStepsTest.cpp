/*
 * Checks that app_module::RunSteps runs every step in order even when some throw, returning one
 * message per failure. A general exception becomes the step's name, "failed:" and the exception
 * text, and that text is also written to standard error. A StepProblem message is returned
 * unchanged.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/core/app_module.h"

namespace {

TEST(StartupSteps, AFailingStepIsReportedOnceAndTheLaterStepsStillRun) {
  std::vector<std::string> ran;
  const std::vector<app_module::Step> steps = {
      {"first", [&] { ran.push_back("first"); }},
      {"table",
       [&] {
         ran.push_back("table");
         throw std::out_of_range("index 300 outside the table");
       }},
      {"folder",
       [&] {
         ran.push_back("folder");
         throw app_module::StepProblem("No folder.");
       }},
      {"last", [&] { ran.push_back("last"); }},
  };
  // Standard error is captured so the test can check that the general failure was also logged
  // there.
  testing::internal::CaptureStderr();
  const auto failures = app_module::RunSteps(steps);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "table", "folder", "last"}));
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0], "table failed: index 300 outside the table");
  EXPECT_EQ(failures[1], "No folder.");  // a problem meant for the user stands as it is
  EXPECT_NE(err.find("index 300 outside the table"), std::string::npos);
}

}  // namespace
