#include "cli/scenario_printer.h"

namespace tolvane {

void ScenarioPrinter::SendNextDocumentToPdf(const std::string& path) {
  if (!makePdfPrinter_) throw Failure(kErrPrinterSetup);
  DropPdfPrinter();
  pdf_ = makePdfPrinter_(path);
  pdf_->SendNextDocumentToPdf(path);
  mirror_ = std::make_unique<MirrorPrinter>(*pdf_, transcript_);
}

void ScenarioPrinter::EndDoc() {
  try {
    Current().EndDoc();
  } catch (const Failure&) {
    DropPdfPrinter();
    throw;
  }
  DropPdfPrinter();
}

void ScenarioPrinter::AbortDoc() {
  Current().AbortDoc();
  DropPdfPrinter();
}

void ScenarioPrinter::DropPdfPrinter() {
  mirror_.reset();
  pdf_.reset();
}

}  // namespace tolvane
