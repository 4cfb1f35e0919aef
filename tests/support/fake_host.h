#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/host.h"

namespace tolvane {

// A scripted host for tests: records every box and beep, answers questions from a queue (OK for
// an OK-only box), and records an exit instead of ending anything. A question that the test did
// not script an answer for, or whose scripted answer is not one of its buttons, fails the test;
// the box then gets the answer that changes nothing (Cancel or No). File choices are answered
// from a queue of their own in the same way; a preview and a drawing are only recorded, and the
// recent files kept in memory.
class FakeHost : public Host {
public:
  struct Box {
    std::string title;
    std::string text;
    Buttons buttons;
  };
  struct FileChoice {
    std::string caption;
    std::string suggested;
    std::string filter;
  };

  std::deque<std::optional<std::string>> fileAnswers;  // nothing: the user cancels
  std::vector<FileChoice> fileChoices;
  int previews = 0;
  std::vector<std::string> drawings;
  bool drawingSaves = true;
  std::vector<std::string> recentFiles;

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

  std::optional<std::string> ChooseFileToWrite(const std::string& caption, const std::string& suggested,
                                               const std::string& filter) override {
    fileChoices.push_back({caption, suggested, filter});
    if (fileAnswers.empty()) {
      ADD_FAILURE() << "a file choice came up that the test did not script an answer for: " << caption;
      return std::nullopt;
    }
    std::optional<std::string> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
  void ShowPrintPreview(const std::function<void()>&) override { ++previews; }
  bool SaveBalanceDrawing(const std::string& path) override {
    drawings.push_back(path);
    return drawingSaves;
  }
  std::vector<std::string> StoredRecentFiles() override { return recentFiles; }
  void StoreRecentFiles(const std::vector<std::string>& files) override { recentFiles = files; }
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
