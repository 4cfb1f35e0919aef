#include "gui/qt_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

#include "qtprint/qt_text.h"

namespace tolvane {

QtHost::QtHost() : runBox_([](QMessageBox& box) { return box.exec(); }) {}

Answer QtHost::MessageBox(const std::string& title, const std::string& text, Buttons buttons) {
  // Only a report can repeat: a question is always asked.
  const bool repeat = batchDepth_ > 0 && buttons == Buttons::OK && !shownInBatch_.emplace(title, text).second;
  if (repeat && skipRepeats_) {
    ++skipped_;
    return Answer::OK;
  }
  QMessageBox box(QMessageBox::NoIcon, ToQt(title), ToQt(text), QMessageBox::NoButton, parent_);
  box.setTextFormat(Qt::PlainText);
  switch (buttons) {
    case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  if (repeat) box.setCheckBox(new QCheckBox(QStringLiteral("Don't show again for this calculation"), &box));
  // A box asks with the normal pointer, also in the middle of a save or a load.
  if (busyDepth_ > 0) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = runBox_(box);
  if (busyDepth_ > 0) QApplication::restoreOverrideCursor();
  if (repeat && box.checkBox()->isChecked()) skipRepeats_ = true;
  switch (answer) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return buttons == Buttons::YesNo ? Answer::No : (buttons == Buttons::OK ? Answer::OK : Answer::Cancel);
  }
}

void QtHost::Beep() { QApplication::beep(); }

void QtHost::SetBusy(bool busy) {
  if (busy) {
    ++busyDepth_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    --busyDepth_;
    QApplication::restoreOverrideCursor();
  }
}

void QtHost::ExitProgram() { QApplication::exit(0); }

void QtHost::BeginReports() {
  if (batchDepth_++ > 0) return;
  shownInBatch_.clear();
  skipRepeats_ = false;
  skipped_ = 0;
}

void QtHost::EndReports() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  ShowSkippedCount();
  shownInBatch_.clear();
}

void QtHost::ShowSkippedCount() {
  auto* main = qobject_cast<QMainWindow*>(parent_);
  if (!main) return;
  // The status line speaks of the latest calculation only.
  if (skipped_ == 0)
    main->statusBar()->clearMessage();
  else
    main->statusBar()->showMessage(skipped_ == 1 ? QStringLiteral("1 repeated message was not shown")
                                                 : QStringLiteral("%1 repeated messages were not shown").arg(skipped_));
}

std::string QtHost::SystemFileName(const std::string& name) { return tolvane::SystemFileName(name); }

std::string QtHost::TextOfFileName(const std::string& systemName) { return tolvane::TextOfFileName(systemName); }

}  // namespace tolvane
