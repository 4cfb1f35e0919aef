#pragma once

#include <string>
#include <vector>

namespace tolvane {

class ComponentList;

enum class Buttons { OK, OKCancel, YesNo };
enum class Answer { OK, Cancel, Yes, No };

// What the program needs of its surroundings beyond the model: message boxes, the beep, the busy
// pointer and ending the program. The windows, the command-line tool and the tests each give one.
class Host {
public:
  virtual ~Host() = default;
  // A modal box with a title, a text and buttons; returns the button the user chose.
  virtual Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) = 0;
  virtual void Beep() = 0;
  virtual void SetBusy(bool busy) = 0;
  // Ends the program at once, every window closing.
  virtual void ExitProgram() = 0;

  // The next box arose at line `line` (from 0) of `list`; a host may say so beside the box's text.
  virtual void BoxConcernsLine(const ComponentList& /*list*/, int /*line*/) {}

  // The boxes of one recalculation or one load come between these two calls, so that a host can
  // tell a box that repeats within it. Batches nest (a load recalculates); the outermost counts.
  virtual void BeginReports() {}
  virtual void EndReports() {}

  // A file name as the file system takes it, for a name as the program's texts hold it, and back.
  // By default the bytes pass through unchanged.
  virtual std::string SystemFileName(const std::string& name) { return name; }
  virtual std::string TextOfFileName(const std::string& systemName) { return systemName; }
};

// One batch of boxes for as long as it lives.
class ReportBatch {
public:
  explicit ReportBatch(Host& host) : host_(host) { host_.BeginReports(); }
  ~ReportBatch() { host_.EndReports(); }
  ReportBatch(const ReportBatch&) = delete;
  ReportBatch& operator=(const ReportBatch&) = delete;

private:
  Host& host_;
};

// The printer of the report. Lines are printed as items between which the print position moves
// to the next 14-column zone. Every operation may fail with a Failure carrying a printer error.
class Printer {
public:
  virtual ~Printer() = default;
  virtual int FontCount() = 0;
  virtual std::string FontName(int index) = 0;
  virtual std::string CurrentFontName() = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual int FontSize() = 0;
  virtual void SetFontSize(int points) = 0;
  virtual void PrintLine(const std::vector<std::string>& items) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // Drops the document begun and not ended, so that a report that failed part-way does not run on
  // into the next one. A printer that cannot take a document back does nothing.
  virtual void AbortDoc() {}
};

}  // namespace tolvane
