#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/host.h"

namespace tolvane {

// A scripted host for tests: records every box and beep, answers questions from a queue (OK for
// an OK-only box), and records an exit instead of ending anything. A question that the test did
// not script an answer for, or whose scripted answer is not one of its buttons, fails the test;
// the box then gets the answer that changes nothing (Cancel or No).
class FakeHost : public Host {
public:
  struct Box {
    std::string title;
    std::string text;
    Buttons buttons;
  };

  std::deque<Answer> answers;
  std::vector<Box> boxes;
  int beeps = 0;
  int busyDepth = 0;
  bool exited = false;

  Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) override {
    boxes.push_back({title, text, buttons});
    if (buttons == Buttons::OK) return Answer::OK;
    const Answer keep = buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    if (answers.empty()) {
      ADD_FAILURE() << "a question came up that the test did not script an answer for: [" << title << "] " << text;
      return keep;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    const bool offered = buttons == Buttons::YesNo ? (answer == Answer::Yes || answer == Answer::No)
                                                   : (answer == Answer::OK || answer == Answer::Cancel);
    if (!offered) {
      ADD_FAILURE() << "the scripted answer is not a button of the question [" << title << "] " << text;
      return keep;
    }
    return answer;
  }
  void Beep() override { ++beeps; }
  void SetBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
  void ExitProgram() override { exited = true; }
};

// A printer that keeps its lines; a test can make one operation fail.
class FakePrinter : public Printer {
public:
  std::vector<std::string> fonts = {"Arial", "Courier New", "Times New Roman"};
  std::string fontName = "Arial";
  int fontSize = 10;
  // "<FF>", "<END>" and "<ABORT>" stand for a new page, the end and a dropped document
  std::vector<std::vector<std::string>> lines;
  int failOnLine = -1;  // the index of the printed line that fails, -1 for none
  int failNumber = kErrPrinter;

  int FontCount() override { return static_cast<int>(fonts.size()); }
  std::string FontName(int index) override { return fonts.at(static_cast<std::size_t>(index)); }
  std::string CurrentFontName() override { return fontName; }
  void SetFontName(const std::string& name) override { fontName = name; }
  int FontSize() override { return fontSize; }
  void SetFontSize(int points) override { fontSize = points; }
  void PrintLine(const std::vector<std::string>& items) override {
    if (static_cast<int>(lines.size()) == failOnLine) {
      failOnLine = -1;
      throw Failure(failNumber);
    }
    lines.push_back(items);
  }
  void NewPage() override { lines.push_back({"<FF>"}); }
  void EndDoc() override { lines.push_back({"<END>"}); }
  void AbortDoc() override { lines.push_back({"<ABORT>"}); }
};

}  // namespace tolvane
