#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/errors.h"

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

  // What only a desktop can do. Every file name here is the system's spelling. A host without a
  // desktop chooses no file, shows no preview and renders no drawing.
  //
  // Asks for a file to write, under `caption`, offering `suggested` and showing the files that
  // `filter` names ("PDF files (*.pdf)"); nothing when the user cancels.
  virtual std::optional<std::string> ChooseFileToWrite(const std::string& /*caption*/, const std::string& /*suggested*/,
                                                       const std::string& /*filter*/) {
    return std::nullopt;
  }
  // Shows the report in a print preview until the user closes it; `paint` prints the report onto
  // the program's printer each time the preview needs its pages.
  virtual void ShowPrintPreview(const std::function<void()>& /*paint*/) {}
  // Renders the balance window's drawing into the PNG image `path`; false when it cannot be
  // written.
  virtual bool SaveBalanceDrawing(const std::string& /*path*/) { return false; }
  // The recently used model files as the desktop keeps them from run to run, newest first, and
  // the list to keep from now on.
  virtual std::vector<std::string> StoredRecentFiles() { return {}; }
  virtual void StoreRecentFiles(const std::vector<std::string>& /*files*/) {}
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
  // The next document goes into the PDF file `path` (the system's spelling), replacing a file of
  // that name, whole or not at all; a failure to write it is a Failure of EndDoc. A printer that
  // cannot write PDF files fails here.
  virtual void SendNextDocumentToPdf(const std::string& /*path*/) { throw Failure(kErrPrinterSetup); }
};

}  // namespace tolvane
